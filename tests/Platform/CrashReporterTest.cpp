/*
 * Lets a child process crash with a reporter at work and then checks, from the parent, what was
 * left on disk.
 */
#include "Platform/Cloud/CrashReporter.h"

#include <gmock/gmock.h>

#include "Runtime/Files.h"
#include "Support/TemporaryFolder.h"

namespace {

void Crash(const std::filesystem::path& file, bool isCollecting) {
    Platform::CrashReporter reporter(file);
    reporter.SetCollectionEnabled(isCollecting);
    reporter.SetUserId("123456789");
    std::raise(SIGABRT);
}

TEST(CrashReporterDeathTest, ACrashIsRecordedWhileCollectingAndStillEndsTheProcess) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "crashes.log";

    // EXPECT_EXIT runs the crash in a process of its own, but both share the file system, so the
    // parent can look for the file.
    EXPECT_EXIT(Crash(file, false), testing::KilledBySignal(SIGABRT), "");
    EXPECT_FALSE(std::filesystem::exists(file));

    EXPECT_EXIT(Crash(file, true), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(Runtime::ReadFile(file), testing::ContainsRegex("^crash SIGABRT user 123456789\n.*0x"));
}

}  // namespace
