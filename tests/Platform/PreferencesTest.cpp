/*
 * Saves preferences in a temporary folder and reads them back through a fresh store, so that only
 * what reached the disk counts. Child processes imitate a kill and a full disk in the middle of a
 * save. Files damaged by hand must be set aside under numbered names while a spare copy takes
 * over.
 */
#include "Platform/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "Support/TemporaryFolder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

struct PreferencesTest : testing::Test {
    void SaveToken(const std::string& token) const {
        Preferences store(file);
        store.Set("token", token);
        store.Save();
    }

    std::string SavedToken() const { return Preferences(file).Get<std::string>("token"); }

    // No file may grow beyond a few bytes. The write that tries is killed by SIGXFSZ, or fails if that is ignored.
    void SaveOnAFullDisk(sighandler_t onLimit) const {
        std::signal(SIGXFSZ, onLimit);
        // Keeps the default action of SIGXFSZ from leaving a core file.
        const rlimit none{0, 0};
        // The hard limit is lowered too, and an ordinary process cannot raise it again, so this
        // belongs in a child process.
        const rlimit few{8, 8};
        ::setrlimit(RLIMIT_CORE, &none);
        ::setrlimit(RLIMIT_FSIZE, &few);
        try {
            SaveToken("new");
        } catch (const Runtime::FileError&) {
            // The code tells the parent that the save failed with an exception and was not killed.
            std::_Exit(3);
        }
    }

    Testing::TemporaryFolder folder;
    fs::path file = folder / "player" / "preferences.json";
};

TEST_F(PreferencesTest, KeepsEachTypeInAFileOfTheOwnerOnly) {
    Preferences store(file);
    store.Set("count", 3);
    store.Set("rate", 2.0f);
    store.Set("name", "ピボ\n");
    store.Save();

    const Preferences again(file);
    EXPECT_EQ(again.Get<int>("count"), 3);
    EXPECT_EQ(again.Get<float>("rate"), 2.0f);
    EXPECT_EQ(again.Get<std::string>("name"), "ピボ\n");
    // A value of another type counts as missing and yields the default.
    EXPECT_EQ(again.Get<int>("name", -1), -1);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, AKillOrAFullDiskDuringASaveLeavesTheOldContents) {
    SaveToken("old");
    EXPECT_EXIT(SaveOnAFullDisk(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(SavedToken(), "old");
    EXPECT_EXIT(SaveOnAFullDisk(SIG_IGN), testing::ExitedWithCode(3), "");
    EXPECT_EQ(SavedToken(), "old");
    SaveToken("new");
    EXPECT_EQ(SavedToken(), "new");
}

TEST_F(PreferencesTest, EachDamagedStoreIsSetAsideForItsSpareCopy) {
    // Nothing has been saved before the first round, so its spare is empty; the save that ends the
    // round provides "fresh" for the second.
    std::string spare;
    for (const char* damaged : {"{\"token\": \"cut", "{\"token\": []}"}) {
        Runtime::SaveFile(file, damaged);
        EXPECT_EQ(SavedToken(), spare);
        EXPECT_EQ(SavedToken(), spare) << "and at the launch after";
        SaveToken(spare = "fresh");
    }
    // Each damaged file gets a number of its own, so the second does not overwrite the first.
    EXPECT_EQ(Runtime::ReadFile(file.string() + ".damaged-1"), "{\"token\": \"cut");
    EXPECT_EQ(Runtime::ReadFile(file.string() + ".damaged-2"), "{\"token\": []}");
}

}  // namespace
}  // namespace Platform
