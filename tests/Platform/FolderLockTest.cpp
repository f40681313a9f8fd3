/*
 * Checks that a folder lock keeps out a second holder of the same folder and is given back by its
 * destructor.
 */
#include "Platform/FolderLock.h"

#include <gtest/gtest.h>

#include "Runtime/Errors.h"
#include "Support/TemporaryFolder.h"

namespace Platform {
namespace {

TEST(FolderLockTest, OneHolderAtATimeFromTheFirstStartOn) {
    const Testing::TemporaryFolder folder;
    {
        // Nothing has created the folder before this.
        const FolderLock first(folder / "player");
        EXPECT_THROW(FolderLock(folder / "player"), Runtime::Error);
        EXPECT_NO_THROW(FolderLock(folder / "other"));
    }
    EXPECT_NO_THROW(FolderLock(folder / "player"));
}

}  // namespace
}  // namespace Platform
