/*
 * Checks that the saved values write through to the preferences file at once, drop their key when
 * switched off and survive a failed save. The fixture gives each test a store in its own temporary
 * folder, and OnDisk reads the file afresh, so that memory cannot hide a missing save.
 */
#include "Common/AppParmanentData.h"

#include <gmock/gmock.h>

#include "Platform/Preferences.h"
#include "Runtime/Provided.h"
#include "Support/FailureTrap.h"
#include "Support/TemporaryFolder.h"

namespace Zd::Common::AppParmanentData {
namespace {

using Platform::Preferences;

struct AppParmanentDataTest : testing::Test {
    Preferences OnDisk() const { return Preferences(folder / "data" / "preferences.json"); }

    Testing::TemporaryFolder folder;
    Runtime::Provision<Preferences> store{std::make_unique<Preferences>(OnDisk())};
};

TEST_F(AppParmanentDataTest, WritesAndDeletionsAreSavedAtOnce) {
    playerId = 123456789012;
    remoteNotification = true;
    EXPECT_EQ(OnDisk().Get<std::string>("ZdPlayerId"), "123456789012");
    EXPECT_TRUE(OnDisk().HasKey("ZdRemoteNotification"));
    remoteNotification = false;
    EXPECT_FALSE(OnDisk().HasKey("ZdRemoteNotification"));
    DeleteAll();
    EXPECT_FALSE(OnDisk().HasKey("ZdPlayerId"));
    EXPECT_EQ(playerId.Get(), 0);
}

TEST_F(AppParmanentDataTest, AFailedSaveIsReportedAndMadeUpFor) {
    Testing::FailureTrap failures;
    // A plain file where the folder belongs makes the next save fail.
    Runtime::SaveFile(folder / "data", "a file in the folder's place");
    token = "secret";
    EXPECT_THAT(failures.Take(), testing::ElementsAre(testing::Not(testing::HasSubstr("secret"))));
    std::filesystem::remove(folder / "data");
    // Saving any value writes the whole store, so the token that was kept in memory reaches the
    // disk now.
    bgm = 3;
    EXPECT_EQ(OnDisk().Get<std::string>("ZdToken"), "secret");
}

TEST_F(AppParmanentDataTest, AnyWriteEndsTheFirstBoot) {
    EXPECT_TRUE(firstBoot);
    firstBoot = true;
    EXPECT_FALSE(firstBoot);
}

TEST_F(AppParmanentDataTest, AFilterNarrowsOnlyOnceInitialized) {
    EXPECT_FALSE(isFilterCosplay());
    filterCosplay.initialized = true;
    EXPECT_TRUE(isFilterCosplay());
    // Once initialized, the filter counts as narrowing until `rareAll` is set; `desc` does not
    // count.
    filterCosplay.rareAll = true;
    filterCosplay.desc = true;
    EXPECT_FALSE(isFilterCosplay());
    filterCosplay.rare[3] = true;
    EXPECT_TRUE(isFilterCosplay());
    EXPECT_FALSE(isFilterOtomo());
}

}  // namespace
}  // namespace Zd::Common::AppParmanentData
