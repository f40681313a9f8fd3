// Holds the shipped catalogue against the client's tables, against itself, and against the baked art.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "API/Master/BoosterTables.h"
#include "API/Master/CharacterTables.h"
#include "API/Master/ConfigFilter.h"
#include "API/Master/CourseTable.h"
#include "API/Master/MissionTables.h"
#include "API/Master/RunSettingFilter.h"
#include "Baker/Core/Zip.h"
#include "Runtime/Files.h"
#include "Support/Tables.h"

namespace Zd::API {
namespace {

using namespace APIData;
using Json = nlohmann::json;
using Runtime::Format;

std::filesystem::path Assets() {
    return Runtime::ProgramRoot() / "assets";
}

// Loads the whole catalogue anew for each test, both as JSON in `masters` and into the client's
// global tables. Tests read the JSON where they need every column as it was written, and the
// holders where they need the client's own lookups.
class CatalogueTest : public testing::Test {
protected:
    void SetUp() override {
        for (const auto& file : std::filesystem::directory_iterator(Assets() / "catalogue")) {
            // Files are joined by their top-level keys. A table may not be split over two files,
            // since the one read later would replace the other's rows, and the order of a
            // directory is not fixed.
            masters.update(Json::parse(Runtime::ReadFile(file)));
        }
        // This part is no client table, so it has to be out of `masters` before the loop, which
        // would otherwise stop at its key.
        server = masters.at("server");
        masters.erase("server");
        for (const auto& [key, rows] : masters.items()) {
            Table* table = Find(Section::Masters, key);
            ASSERT_TRUE(table) << key << " is no master table";
            Testing::LoadRows(*table, rows.dump());
        }
        // A fixed date keeps whatever depends on the server's time the same on every day the tests
        // run.
        Common::Util::SetServerDateTime({2024, 1, 3});
    }

    void TearDown() override { Refresh(); }

    // Values are compared as JSON, so the text "1" does not match the number 1. A table or column
    // that does not exist throws, which fails the test as well.
    bool Has(const std::string& key, const Json& id, const char* column = "id") const {
        return std::ranges::any_of(masters.at(key), [&](const Json& row) { return row.at(column) == id; });
    }

    // Whether a column that refers to another table finds its row there.
    bool Resolves(const Json& row, const std::string& column) const {
        const Json& value = row.at(column);
        if (column == "rearity") return Has("rearitys", value, "rearity");
        if (column == "run_speed_level") return Has("run_speeds", value, "level");
        if (column == "run_ride_id") return value == RunCourseHolder::OnFoot || value == RunCourseHolder::Rocket;
        // A subno is looked up together with the group from the same row, and in the loaded holder
        // rather than in the JSON.
        if (column == "mission_group_mission_subno") {
            return missionGroupMissionHolder.Contains(row.at("mission_group_id").get<int>(), value.get<int>());
        }
        if (column.ends_with("inventory_id")) {
            // The id names the sort of prize, and for a cosplay or a supporter the neighbouring
            // column says which one: `inventory_id` pairs with `inventory_foreign_id`. If that is
            // left out, 0 is looked up.
            const Json foreignId = row.value(Runtime::Replace(column, "_id", "_foreign_id"), 0);
            if (value == InventoryData::IdCosplay) return Has("cosplays", foreignId);
            if (value == InventoryData::IdSupporter) return Has("supporters", foreignId);
            // A ticket has no picture, so no screen could show it as a prize or a price.
            return value != InventoryData::IdGachaTicket && Has("inventorys", value);
        }
        if (!column.ends_with("_id") || column.ends_with("_foreign_id")) return true;
        // The table's key is the column's name with an s in place of `_id`, whatever the spelling:
        // `run_class_id` leads to `run_classs`. A column with no such table throws in Has.
        return Has(Runtime::Replace(column, "_id", "s"), value);
    }

    Json masters = Json::object();
    Json server;
};

TEST_F(CatalogueTest, FillsEveryMasterTableWithColumnsThatTheClientKnows) {
    // The count comes before the loop, because looking up a missing key with [] adds a null entry.
    // That entry then counts as empty and is reported under the table's name.
    EXPECT_EQ(masters.size(), 52);
    for (const Table* table : Tables()) {
        if (table->GetSection() != Section::Masters) continue;
        const Json& rows = masters[table->WireKey()];
        EXPECT_FALSE(rows.empty()) << table->WireKey();
        std::set<std::string> keys;
        for (const Json& row : rows) {
            const auto entity = table->MakeRow();
            for (const auto& [column, value] : row.items()) {
                // These two columns are for the server alone, so the client's row need not have
                // them.
                const bool isServers = column == "repeat_days" || column == "repeat_ids";
                EXPECT_TRUE(isServers || entity->FindField(column)) << table->WireKey() << " has no " << column;
            }
            // The row goes through MessagePack and the client's own reader, so that a value the
            // reader cannot take shows up here.
            const Runtime::Bytes bytes = Json::to_msgpack(row);
            APIResponseMessagePackBuffer reader(bytes);
            entity->Initialized(reader);
            EXPECT_TRUE(keys.insert(entity->ToStringUnique()).second) << "twice: " << entity->ToStringUnique();
        }
    }
}

TEST_F(CatalogueTest, EveryForeignKeyResolves) {
    // A copy takes the server's own references, so that the loop checks them by the same rules
    // while Has goes on searching only the master tables.
    Json referring = masters;
    referring["welcome_presents"] = server.at("welcome_presents");
    referring["first_*"] = {
        {{"cosplay_id", server.at("first_cosplay_id")}, {"run_class_id", server.at("first_run_class_id")}}};
    for (const auto& [key, rows] : referring.items()) {
        for (const Json& row : rows) {
            for (const auto& [column, value] : row.items()) {
                EXPECT_TRUE(Resolves(row, column)) << key << "." << column << " leads nowhere in " << row;
            }
        }
    }
}

TEST_F(CatalogueTest, EveryRowHasItsArt) {
    // "bundle:sprite" or "bundle:model.xml", filled with one column of each row.
    const struct {
        const char* table;
        const char* column;
        std::vector<const char*> paths;
    } arts[] = {
        {"cosplays",
         "id",
         {"cosplay{0:D4}_game:cosplay{0:D4}.xml", "cosplay{0:D4}_top:cosplay{0:D4}.xml",
          "cosplay{0:D4}_icon:cos_icon_{0:D4}", "cosplay{0:D4}_icon:cos_detail_s_{0:D4}",
          "cosplay{0:D4}_icon:cos_detail_l_{0:D4}"}},
        {"supporters",
         "id",
         {"otomo{0:D4}_game:otomo{0:D4}.xml", "otomo{0:D4}_top:otomo{0:D4}.xml", "otomo{0:D4}_icon:otm_icon_{0:D4}",
          "otomo{0:D4}_icon:otm_detail_s_{0:D4}", "otomo{0:D4}_icon:otm_detail_l_{0:D4}"}},
        {"inventorys",
         "id",
         {"icon:ui_detail_s_ovelune", "icon:ui_detail_l_ovelune", "icon:icon_square_ovelune", "icon:ui_detail_s_medal",
          "icon:ui_detail_l_medal", "icon:icon_square_medal"}},
        {"gachas", "id", {"gacha_banner_{0}:gacha_banner_{0}"}},
        {"ufos", "id", {"ufo:ufo_{0:D2}"}},
        {"missions", "id", {"missionicon:icon_mission_top_{0:D3}"}},
        {"mission_charas", "id", {"missioncharacter:mission_chr{0}_01", "missioncharacter:mission_chr{0}_02"}},
        {"run_classs", "id", {"classicon:class_icon{0:D2}"}},
        {"treasure_events",
         "id",
         {"treasureitem{0:D4}:treasureitem{0:D4}.xml", "treasureicon{0:D4}:treasure_{0:D4}",
          "treasureicon{0:D4}:treasure_{0:D4}_l"}},
        {"boosters", "id", {"booster_{0:D2}:booster_{0:D2}_s", "booster_{0:D2}:booster_{0:D2}_l"}},
        {"banner_tops", "ab_code", {"banner_top_{0}:{0}"}},
        {"loading_tips", "ab_code", {"loading_tip_{0}:{0}"}},
    };
    const auto isBaked = [](const std::string& path) {
        const std::vector<std::string> parts = Runtime::Split(path, ":");
        // A bundle that cannot be read counts as missing art and does not throw here.
        // `gacha_banner_3:gacha_banner_3` is looked up as `sprites/gacha_banner_3.png` in the
        // bundle named before the colon.
        const auto bundle = Runtime::TryReadFile(Assets() / "bundles" / parts[0]);
        const std::string file = path.ends_with(".xml") ? "layouts/" + parts[1] : "sprites/" + parts[1] + ".png";
        return bundle && Baker::Unzip(*bundle).contains(file);
    };
    for (const auto& [table, column, paths] : arts) {
        for (const Json& row : masters.at(table)) {
            const Json& id = row.at(column);
            for (const char* format : paths) {
                // Text ids fit only the plain {0}; a number can also be padded, so that id 12 with
                // {0:D4} gives 0012. Paths without a placeholder are the same for each row.
                const std::string path =
                    id.is_string() ? Format(format, id.get<std::string>()) : Format(format, id.get<int>());
                EXPECT_TRUE(isBaked(path)) << path << " is missing";
            }
        }
    }
}

// A player downloads all of them, and nothing in them may be more than a picture, a sound, a layout or an index.
TEST_F(CatalogueTest, BundlesAreSmallZipsOfPlainData) {
    // A name must match as a whole, and the part after the folder allows no dot or slash before
    // the ending, so nothing can lie deeper. The contents are judged by their first bytes only.
    const std::pair<std::regex, std::string> kinds[] = {
        {std::regex(R"((index|manifest)\.json)"), "{"},
        {std::regex(R"(sprites/[\w-]+\.png)"), "\x89PNG\r\n\x1a\n"},
        {std::regex(R"(sounds/[\w-]+\.wav)"), "RIFF"},
        {std::regex(R"(layouts/[\w-]+\.xml)"), "<"},
    };
    const auto isData = [&](const std::string& name, const std::string& bytes) {
        return std::ranges::any_of(kinds, [&](const auto& kind) {
            return std::regex_match(name, kind.first) && bytes.starts_with(kind.second);
        });
    };
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(Assets() / "bundles")) {
        total += file.file_size();
        for (const auto& [name, bytes] : Baker::Unzip(Runtime::ReadFile(file.path()))) {
            EXPECT_TRUE(isData(name, bytes)) << file.path().filename().string() << " holds " << name;
        }
    }
    EXPECT_LT(total, 60'000'000u);
}

TEST_F(CatalogueTest, LevelsAndMissionsHaveNoGaps) {
    const auto expectCurve = [](const auto& levels, int rearity, int maxLevel) {
        // Stops one level below the top, so that each row asked for its next one must have it: a
        // top level of 50 needs rows 1 to 50.
        for (int level = 1; level < maxLevel; ++level) {
            // The screens show the next row's price and send this row's.
            const auto row = levels.GetByPrimary(rearity, level);
            EXPECT_EQ(row->characterLevelupCountNext, row->GetNext()->characterLevelupCount) << row->ToString();
            EXPECT_EQ(row->characterLevelupMedalNext, row->GetNext()->characterLevelupMedal) << row->ToString();
            EXPECT_GE(row->maxCount, row->characterLevelupCountNext) << row->ToString();
        }
    };
    for (const auto& grade : rearityHolder.all.entities) {
        expectCurve(rearityLevelCosplayHolder, grade->rearity, grade->cosplayMaxLevel);
        expectCurve(rearityLevelSupporterHolder, grade->rearity, grade->supporterMaxLevel);
    }
    for (int level = 1; level < 99; ++level) {
        const auto row = levelUserHolder.GetByPrimary(level);
        EXPECT_EQ(row->userLevelupTotalExpNext, row->GetNext()->userLevelupTotalExp) << row->ToString();
        // The running total has to agree with the step: a total of 100 with 50 to go needs 150 in
        // the next row.
        EXPECT_EQ(row->userLevelupTotalExpNext, row->userLevelupTotalExp + row->userLevelupExpNext) << row->ToString();
    }
    int subno = 0;
    for (const auto& mission : missionGroupHolder.GetActiveOne()->GetMissionGroupMissionEntities()) {
        // Numbers must run 1, 2, 3 in the order the group returns them, since the counter goes up
        // by one whatever the row holds.
        EXPECT_EQ(mission->subno, ++subno);
        EXPECT_FALSE(mission->GetMissionGroupMissionInventoryEntities().empty()) << "no reward for " << subno;
    }
}

// The run takes any other pair of skill and trigger value for a different skill, silently.
TEST_F(CatalogueTest, SkillsUseOnlyTheTriggerValuesThatTheRunKnows) {
    // A skill that is not listed gets an empty set, so any trigger value fails until the skill is
    // added here.
    const auto known = [](int skill) -> std::set<int> {
        if (skill == 10 || skill == 17) return {1, 5, 10};
        if (skill == 18) return {10, 50, 100, 500, 1000};
        if (skill == 1 || (skill >= 19 && skill <= 24)) return {0};
        if ((skill >= 2 && skill <= 6) || skill == 16 || (skill >= 25 && skill <= 27)) return {1};
        return {};
    };
    const auto expectKnown = [&](const auto& owned) {
        for (const auto& row : owned.all.entities) {
            EXPECT_TRUE(known(row->skillId).contains(row->runTriggerParamInit)) << row->ToString();
            // With no growth per level the trigger value stays at the one just checked; skill 10
            // starting at 5 and growing by 1 would leave its set.
            EXPECT_EQ(row->runTriggerParamLvup, 0) << row->ToString();
        }
    };
    expectKnown(cosplaySkillHolder);
    expectKnown(supporterSkillHolder);
}

TEST_F(CatalogueTest, HasAFileForEveryCourse) {
    for (const auto& course : runCourseHolder.all.entities) {
        const std::string& name = course->templateName;
        EXPECT_TRUE(std::filesystem::exists(Assets() / "resources/Json" / (name + ".txt"))) << name;
    }
}

// A setting that is missing or unreadable throws.
TEST_F(CatalogueTest, HasTheSettingsThatTheGameReads) {
    // Calls each getter in turn and drops the result: a setting passes if nothing is thrown. The
    // first one that throws ends the test, so those after it are not tried.
    const auto read = [](const auto& filter, auto... setting) { ((filter.*setting)(), ...); };
    using C = ConfigFilter;
    read(configFilter, &C::adBonusMaxCountPerDay, &C::adBonusTakeBallFree, &C::adDisableAndroid,
         &C::characterNewDisplayDay, &C::deviceChangeExpireSec, &C::friend_, &C::friendSendPresentCountMaxDaily,
         &C::gachaAdIntervalHour, &C::maintenancePurchase, &C::maintenancePurchaseMessage, &C::runmenuStart,
         &C::runMedalDailyMax, &C::runMedalDailyWarning, &C::runRankingOutOfRakingNo, &C::runResultRewardMedalFactor,
         &C::userPresentSaveDays);
    using R = RunSettingFilter;
    read(runSettingFilter, &R::rocketSpeed, &R::dashSpeed, &R::rocketTimer, &R::magnetTimer, &R::fireModeTimer,
         &R::munchelScoreNormal, &R::munchelScoreSilver, &R::munchelScoreGold, &R::munchelScoreRainbow,
         &R::munchalNumInFireMode, &R::maxTreasureItem, &R::lookBackAnimationRateTable, &R::jumpUpAnimationRateTable,
         &R::rollOverAnimationRateTable, &R::maxScore, &R::maxScoreSubTotal, &R::maxDistance, &R::restartTotalCount,
         &R::restartVideoUseCount, &R::restartOveluneUseNumber, &R::boosterEnabled, &R::blockGrobbinMunchelRatioNormal,
         &R::blockGrobbinMunchelRatioSilver, &R::blockGrobbinMunchelRatioGold, &R::blockGrobbinMunchelRatioRainbow);
    // Both tables need exactly as many entries as there are speed levels, which reading them alone
    // would not show.
    EXPECT_EQ(runSettingFilter.runSpeedTable().size(), RunCourseHolder::speedLevels);
    EXPECT_EQ(runSettingFilter.treasureItemNormalCourseRateTable().size(), RunCourseHolder::speedLevels);
    EXPECT_EQ(boosterTimingHolder.GetNextCount(1), 1);
}

}  // namespace
}  // namespace Zd::API
