/*
 * Loads small JSON tables into the global master holders, sets the clock where dates matter, and
 * checks what the searches and calculations return. Most cases sit on a boundary: the second at
 * which a window opens or closes, the highest level, a missing row. A field left out of a row
 * takes its default, so rows name just the fields that a case depends on. The tables are shared
 * state, and a test may load one again to change what later lines see.
 */
#include <set>

#include "API/Master/BoosterTables.h"
#include "API/Master/CharacterTables.h"
#include "API/Master/ConfigFilter.h"
#include "API/Master/CourseTable.h"
#include "API/Master/GachaTables.h"
#include "API/Master/HomeTables.h"
#include "API/Master/MissionTables.h"
#include "API/Master/RankingTables.h"
#include "API/Master/RunSettingFilter.h"
#include "API/Master/ShopTables.h"
#include "API/Master/TreasureTables.h"
#include "API/Master/UfoTables.h"
#include "Support/StoreTest.h"

namespace Zd::API {
namespace {

using namespace APIData;
using testing::ElementsAre;
using Testing::Found;
using Testing::IdOf;
using Testing::IdsOf;
using Testing::LoadRows;

using MasterTablesTest = Testing::StoreTest;

// At 12:00:00 row 1 has just ended and row 2 has just begun, so exactly one of them is active. Row
// 9 starts at the same moment but is unpublished and is not reported at all.
TEST_F(MasterTablesTest, AWindowIncludesItsStartAndNotItsEnd) {
    LoadRows(boosterGachaHolder, R"([{"id": 9, "publish": false, "publish_start": 20240101120000},
        {"id": 1, "publish_start": 20240101100000, "publish_end": 20240101120000},
        {"id": 3, "publish_start": 20240101110000, "publish_end": 20240101113000},
        {"id": 2, "publish_start": 20240101120000, "publish_end": 20240101140000}])");
    const struct {
        // 0 stands for no row.
        std::int64_t now;
        int active, next;
    } cases[] = {{20240101095959, 0, 1},
                 {20240101100000, 1, 2},
                 {20240101115959, 1, 2},
                 {20240101120000, 2, 0},
                 {20240101140000, 0, 0}};
    for (const auto& [now, active, next] : cases) {
        SetNow(now);
        EXPECT_EQ(IdOf(boosterGachaHolder.GetActiveOne()), active) << now;
        EXPECT_EQ(IdOf(boosterGachaHolder.GetNextPublish()), next) << now;
    }
}

// Row 1 has a publish_start in 2030 and is active in 2024 all the same, because the ranking dates
// decide. It stays active after ranking_end, while the result is being counted, and stops at
// ranking_fix.
TEST_F(MasterTablesTest, ARankingIsActiveByItsPhases) {
    LoadRows(runRankingHolder, R"([{"id": 1, "publish_start": 20300101000000, "ranking_start": 20240101000000,
        "ranking_end": 20240107230000, "ranking_fix": 20240108000000},
        {"id": 2, "ranking_start": 20240109000000}])");
    const struct {
        std::int64_t now;
        int active, next;
        bool counting, fixed;
    } cases[] = {{20231231235959, 0, 1, false, false},
                 {20240107225959, 1, 2, false, false},
                 {20240107230000, 1, 2, true, false},
                 {20240108000000, 0, 2, false, true}};
    for (const auto& [now, active, next, counting, fixed] : cases) {
        SCOPED_TRACE(now);
        SetNow(now);
        EXPECT_EQ(IdOf(runRankingHolder.GetActiveOne()), active);
        EXPECT_EQ(IdOf(runRankingHolder.GetNextPublish()), next);
        EXPECT_EQ(runRankingHolder.GetByPrimary(1)->IsRankingFixedInterval(), counting);
        EXPECT_EQ(runRankingHolder.GetByPrimary(1)->IsRankingFixed(), fixed);
    }
}

TEST_F(MasterTablesTest, GachasAreSortedAndBannersKnowTheirNextChange) {
    LoadRows(gachaHolder,
             R"([{"id": 1, "sort": 10}, {"id": 2, "sort": 30}, {"id": 3, "sort": 20}, {"id": 4, "publish": false}])");
    // The highest sort value comes first, 30, 20, 10, and the unpublished row is left out.
    EXPECT_THAT(IdsOf(gachaHolder.GetAll()), ElementsAre(2, 3, 1));

    LoadRows(bannerTopHolder, R"([{"publish_start": 20240101100000, "publish_end": 20240101130000},
        {"publish_start": 20240101120000}, {"publish": false, "publish_start": 20240101110000}])");
    SetNow(20240101100000);
    // The next change is the nearest start or end still ahead. Row 1 starts right now and does not
    // count, its end at 13:00 is later than the start at 12:00, and the start at 11:00 belongs to
    // an unpublished banner.
    EXPECT_EQ(bannerTopHolder.GetNextRefresh(), DateTimeUtil::LongDateTime2DateTime(20240101120000));
    SetNow(20240101130000);
    // The end that falls on the present second is no longer ahead, so nothing is left and the
    // largest date is returned.
    EXPECT_EQ(bannerTopHolder.GetNextRefresh(), Runtime::DateTime::MaxValue());
}

TEST_F(MasterTablesTest, ASettingIsItsFirstLiveRow) {
    LoadRows(configHolder, R"([{"config": "run_result_reward_medal_factor", "data": "30", "publish": false},
        {"config": "run_result_reward_medal_factor", "data": "15"}, {"config": "ufo", "data": "1"},
        {"config": "friend", "data": "TRUE", "publish_end": 20240101120000}])");
    SetNow(20240101115959);
    // The unpublished 30 is passed over for the 15 after it, and the view divides by ten: 15 gives
    // 1.5.
    EXPECT_EQ(configFilter.runResultRewardMedalFactorView(), 1.5f);
    EXPECT_TRUE(configHolder.IsLive(ConfigData::friend_) && configFilter.friend_());
    // This setting refuses "1", whereas "TRUE" in capitals was accepted for the friend setting.
    EXPECT_THROW(configFilter.ufo(), Runtime::FormatError);

    SetNow(20240101120000);
    // An expired row is still contained in the table but can no longer be read. Code that wants to
    // avoid the exception has to ask IsLive, since ContainsConfig looks past the dates.
    EXPECT_TRUE(configHolder.ContainsConfig(ConfigData::friend_));
    EXPECT_FALSE(configHolder.IsLive(ConfigData::friend_));
    EXPECT_THROW(configFilter.friend_(), Runtime::NullReferenceError);

    // A list is split at single spaces. The doubled space in the second row is not skipped over
    // but makes the value unreadable.
    LoadRows(
        runSettingHolder,
        R"([{"property": "RunSpeedTable", "data": "8 9.5"}, {"property": "SendRunDataOnDistance", "data": "1  2"}])");
    EXPECT_THAT(runSettingFilter.runSpeedTable(), ElementsAre(8, 9.5));
    EXPECT_THROW(runSettingFilter.sendRunDataOnDistance(), Runtime::FormatError);
}

// All tables are loaded first, and then a list of searches is compared with expected texts. Rows
// are deliberately out of numeric order, so that a result like "2 1" proves the table's order is
// kept and nothing was sorted.
TEST_F(MasterTablesTest, EachSearchFindsItsRowsInTableOrderOrNamesWhatIsMissing) {
    SetNow(20240101120000);
    // Both rows have id 7 and both stay in the table, where each can be found by its code.
    LoadRows(inventoryHolder, R"([{"id": 7, "code": "gacha_ticket"}, {"id": 7, "code": "second"}])");
    LoadRows(ufoHolder, R"([{"id": 4, "code": "rainbow"}])");
    LoadRows(paymentProductHolder, R"([{"id": 1, "product_code_apple_app_store": "apple.1",
        "product_code_google_play_store": "play.1"}])");
    LoadRows(bargainArticleHolder, R"([{"bargain_id": 5, "bargain_subno": 2}, {"bargain_id": 6, "bargain_subno": 1},
        {"bargain_id": 5, "bargain_subno": 1}])");
    // The design code is sent as text and read as a number; rows without one give 0.
    LoadRows(missionGroupMissionHolder, R"([{"mission_group_id": 3, "subno": 2}, {"mission_group_id": 4, "subno": 1},
        {"mission_group_id": 3, "subno": 1, "design_code": "2"}])");
    // The row for mission 9 must not appear among the rewards of mission 1.
    LoadRows(missionGroupMissionInventoryHolder, R"([{"mission_group_id": 3, "mission_group_mission_subno": 1,
        "inventory_id": 4}, {"mission_group_id": 3, "mission_group_mission_subno": 9, "inventory_id": 1},
        {"mission_group_id": 3, "mission_group_mission_subno": 1, "inventory_id": 2}])");
    LoadRows(missionGroupHolder, R"([{"id": 3}])");
    // Repeated numbers are both kept. Bonus 3 ends at this very second and is therefore already
    // gone.
    LoadRows(loginBonusHolder, R"([{"no": 1}, {"no": 1}, {"no": 2, "publish": false}, {"no": 3,
        "publish_end": 20240101120000}])");
    LoadRows(treasureEventHolder, R"([{"id": 1}])");
    LoadRows(treasureEventDailyHolder, R"([{"treasure_event_id": 1, "no": 2}, {"treasure_event_id": 2, "no": 1},
        {"treasure_event_id": 1, "no": 1}])");
    // Class 2 is unpublished and class 4 starts one second from now, so each breaks the chain for
    // the class before it.
    LoadRows(runClassHolder, R"([{"id": 1}, {"id": 2, "publish": false}, {"id": 3},
        {"id": 4, "publish_start": 20240101120001}])");
    LoadRows(runClassRankingPrizeInventoryHolder, R"([{"run_class_id": 2, "ranking_min": 4}, {"run_class_id": 1},
        {"run_class_id": 2, "ranking_min": 1}])");
    // The gaps are intended: they show which level number a neighbour search really asks for.
    LoadRows(levelUserHolder, R"([{"level": 1}, {"level": 99}, {"level": 150}])");
    LoadRows(cosplayHolder, R"([{"id": 1, "name1": "ピボ", "name2": "シェフ"}, {"id": 2, "name1": "ピボ"}])");
    LoadRows(skillHolder,
             R"([{"id": 8, "run_trigger_id": 1, "run_mode_id": 2, "run_item_id": 3, "run_effect_id": 4}])");

    const auto& group = missionGroupMissionHolder;
    const auto& daily = treasureEventDailyHolder;
    using Mission = MissionGroupMissionEntity;
    // Found turns a result into text: the chosen field of each row separated by spaces, "none" for
    // no row, or the message of the exception. The searches run while this array is being built,
    // so each table they use has to be loaded above it.
    const std::pair<std::string, const char*> cases[] = {
        {Found([] { return inventoryHolder.GetGachaTicket(); }, &InventoryEntity::code), "gacha_ticket"},
        {Found([] { return inventoryHolder.GetBall(); }, &InventoryEntity::id),
         "[Zd API] Data Not Found. inventory id:1"},
        {Found([] { return inventoryHolder.GetByUnique("second"); }, &InventoryEntity::code), "second"},
        {Found([] { return inventoryHolder.GetByUnique("Second"); }, &InventoryEntity::id),
         "[Zd API] Data Not Found. inventory code:Second"},
        {Found([] { return ufoHolder.GetByUnique("Rainbow"); }, &UfoEntity::id),
         "[Zd API] Data Not Found. ufo code:Rainbow"},
        {Found([] { return paymentProductHolder.GetByProductCode("play.1"); }, &PaymentProductEntity::id), "1"},
        {Found([] { return paymentProductHolder.GetByProductCode("apple.1"); }, &PaymentProductEntity::id),
         "[Zd API] Data Not Found. payment_product productCode:apple.1"},
        {Found([] { return bargainArticleHolder.GetBargainArticleEntities(5); }, &BargainArticleEntity::bargainSubno),
         "2 1"},
        {Found([] { return bargainArticleHolder.GetBargainArticleEntitie(5, 3); }, &BargainArticleEntity::bargainSubno),
         "none"},
        {Found([] { return bargainArticleHolder.GetByPrimary(5, 3); }, &BargainArticleEntity::bargainSubno),
         "[Zd API] Data Not Found. bargain_article bargain_id:5 bargain_subno:3"},
        {Found([] { return missionGroupHolder.GetByPrimary(3)->GetMissionGroupMissionEntities(); }, &Mission::subno),
         "2 1"},
        {Found([&] { return group.GetByPrimary(3, 1)->GetMissionGroupMissionInventoryEntities(); },
               &MissionGroupMissionInventoryEntity::inventoryId),
         "4 2"},
        {Found([&] { return group.all.entities; }, &Mission::designCode), "0 0 2"},
        {Found([] { return loginBonusHolder.GetAll(); }, &LoginBonusEntity::no), "1 1"},
        {Found([] { return treasureEventHolder.GetByPrimary(1)->GetTreasureEventDailyEntities(); },
               &TreasureEventDailyEntity::no),
         "2 1"},
        {Found([&] { return daily.GetByPrimary(1, 3); }, &TreasureEventDailyEntity::no),
         "[Zd API] Data Not Found. treasure_event_daily treasure_event_id:1 no:3"},
        {Found([] { return runClassHolder.GetByPrimary(1)->GetRunClassNext(); }, &RunClassEntity::id), "none"},
        {Found([] { return runClassHolder.GetByPrimary(2)->GetRunClassPrev(); }, &RunClassEntity::id), "1"},
        {Found([] { return runClassHolder.GetByPrimary(3)->GetRunClassNext(); }, &RunClassEntity::id), "none"},
        {Found([] { return runClassRankingPrizeInventoryHolder.GetRunClassRankingPrizeInventoryEntities(2); },
               &RunClassRankingPrizeInventoryEntity::rankingMin),
         "4 1"},
        {Found([] { return levelUserHolder.GetByPrimary(150)->GetNext(); }, &LevelUserEntity::level), "99"},
        {Found([] { return levelUserHolder.GetByPrimary(1)->GetPrev(); }, &LevelUserEntity::level), "1"},
        {Found([] { return levelUserHolder.GetByPrimary(99)->GetPrev(); }, &LevelUserEntity::level),
         "[Zd API] Data Not Found. level_user level:98"},
        {Found([] { return skillHolder.GetByUnique(1, 2, 3, 4); }, &SkillEntity::id), "8"},
        {Found([] { return skillHolder.GetByUnique(1, 2, 3, 5); }, &SkillEntity::id),
         "[Zd API] Data Not Found. skill run_trigger_id:1 run_mode_id:2 run_item_id:3 run_effect_id:5"},
        {Found([] { return cosplayHolder.GetByPrimary(3); }, &CosplayEntity::id),
         "[Zd API] Data Not Found. cosplay id:3"},
    };
    for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected);
    // The two parts of a name are joined by a line break, which is left out when there is no
    // second part.
    EXPECT_EQ(cosplayHolder.GetByPrimary(1)->NameIndention(), "ピボ\nシェフ");
    EXPECT_EQ(cosplayHolder.GetByPrimary(2)->NameIndention(), "ピボ");
    LoadRows(treasureEventHolder, R"([{"extra_clear_init": 10, "extra_clear_increment": 5,
        "extra_inventory_count_init": 1, "extra_inventory_count_increment": 2}])");
    // The row has no id and is found under 0. The first clear costs the initial amount, so the
    // third adds two increments: 10 + 2 * 5 = 20 items, and 1 + 2 * 2 = 5 rewards.
    EXPECT_EQ(treasureEventHolder.GetByPrimary(0)->ExtraClearItemCount(3), 20);
    EXPECT_EQ(treasureEventHolder.GetByPrimary(0)->ExtraInventoryCount(3), 5);
}

TEST_F(MasterTablesTest, ACostumeIsNewForTheConfiguredDays) {
    LoadRows(configHolder, R"([{"config": "character_new_display_day", "data": "7"}])");
    LoadRows(cosplayHolder,
             R"([{"id": 1, "publish_start": 20200102000000}, {"id": 2, "publish_start": 20191231000000}])");
    SetNow(20200102000000);
    // Costume 2 came out just two days earlier, well within the seven, and is still not new. Its
    // age alone does not decide.
    EXPECT_FALSE(cosplayHolder.GetByPrimary(2)->IsNew());
    // Seven days after 2 January is 9 January at midnight. That second still counts as new, and
    // the one after it does not.
    SetNow(20200109000000);
    EXPECT_TRUE(cosplayHolder.GetByPrimary(1)->IsNew());
    SetNow(20200109000001);
    EXPECT_FALSE(cosplayHolder.GetByPrimary(1)->IsNew());
}

TEST_F(MasterTablesTest, SkillsAndLevelsGrowUpToTheRaritysOwnCap) {
    // The caps differ on purpose. Both level tables have a row 4, so the costume stays at 3
    // because of its cap and not for want of a row.
    LoadRows(rearityHolder, R"([{"rearity": 1, "cosplay_max_level": 3, "supporter_max_level": 4}])");
    const char* levels = R"([{"rearity": 1, "level": 3}, {"rearity": 1, "level": 4}])";
    LoadRows(rearityLevelCosplayHolder, levels);
    LoadRows(rearityLevelSupporterHolder, levels);
    EXPECT_EQ(rearityLevelCosplayHolder.GetByPrimary(1, 3)->GetNext()->level, 3);
    EXPECT_EQ(rearityLevelSupporterHolder.GetByPrimary(1, 3)->GetNext()->level, 4);

    LoadRows(cosplayHolder, R"([{"id": 7, "rearity": 1}])");
    LoadRows(skillHolder, R"([{"id": 24, "run_effect_id": 6}])");
    LoadRows(cosplaySkillHolder, R"([{"cosplay_id": 7, "skill_id": 24, "run_trigger_param_init": 5,
        "run_trigger_param_lvup": -3, "run_effect_param_init": 150, "run_effect_param_lvup": 10}])");
    const auto skill = cosplaySkillHolder.GetByPrimary(7, 24);
    // A parameter is the initial value plus one step for each level above the first, and a trigger
    // never drops below 0. Level 2 gives 5 - 3 = 2, and level 3 would give -1 and becomes 0.
    EXPECT_EQ(skill->CalcTriggerParam(2), 2);
    EXPECT_EQ(skill->CalcTriggerParam(3), 0);
    LoadRows(runEffectHolder, R"([{"id": 6, "param_scale": 100}])");
    // Level 3 gives 150 + 2 * 10 = 170, divided by the effect's scale of 100. The value for the
    // view is taken at the costume's cap, also level 3, and is not divided.
    EXPECT_FLOAT_EQ(skill->CalcEffectParam(3), 1.7f);
    EXPECT_FLOAT_EQ(skill->CalcEffectParamMaxForView(), 170);
    // Without a scale the value is left undivided, which also keeps a 0 from being used as
    // divisor. The skill row is the same one as before, so its result follows whichever effect row
    // is loaded now.
    LoadRows(runEffectHolder, R"([{"id": 6}])");
    EXPECT_FLOAT_EQ(skill->CalcEffectParam(3), 170);
}

// Mode and ride choose the list, and for ride 1 the speed level minus one is the index: level 2
// goes to [1] and level 6 to [5]. The ride 2 lists have no levels.
TEST_F(MasterTablesTest, LiveCoursesAreListedByModeRideAndLevel) {
    LoadRows(runCourseHolder,
             R"([{"run_mode_id": 1, "run_ride_id": 1, "run_speed_level": 2, "setting_index": 4, "ratio": 7},
        {"run_mode_id": 1, "run_ride_id": 1, "run_speed_level": 2, "publish": false},
        {"run_mode_id": 2, "run_ride_id": 1, "run_speed_level": 6, "prefab_name": "fire"},
        {"run_mode_id": 2, "run_ride_id": 2, "ratio": 3}, {"run_mode_id": 3, "run_ride_id": 2}])");
    runCourseHolder.SetUp();
    // The second call shows that the lists are rebuilt and not appended to.
    runCourseHolder.SetUp();
    EXPECT_THAT(runCourseHolder.normalCourses[1].rates, ElementsAre(7));
    EXPECT_THAT(runCourseHolder.normalCourses[1].indexes, ElementsAre(4));
    EXPECT_THAT(runCourseHolder.fireModeCourses[5].names, ElementsAre("fire"));
    EXPECT_THAT(runCourseHolder.pastaelleRocketFireModeCourses.rates, ElementsAre(3));
    // The mode 3 row has ride 2 as well but must not end up in this list.
    EXPECT_THAT(runCourseHolder.pastaelleRocketNormalCourses.rates, ElementsAre());

    // Level 6 was accepted above, and level 7 is outside the lists.
    LoadRows(runCourseHolder, R"([{"run_mode_id": 1, "run_ride_id": 1, "run_speed_level": 7}])");
    EXPECT_THROW(runCourseHolder.SetUp(), Runtime::OutOfRangeError);
}

TEST_F(MasterTablesTest, BoostersAreDrawnWithoutRepeatsAndTimedByCount) {
    LoadRows(boosterGroupHolder, R"([{"id": 1}])");
    LoadRows(boosterHolder, R"([{"id": 1, "booster_group_id": 1, "ratio": 5}, {"id": 2, "booster_group_id": 1},
        {"id": 3, "booster_group_id": 1, "ratio": 5}])");
    // Booster 2 has no ratio, which means a weight of 0, so it is never drawn.
    boosterHolder.SetRandomList();
    std::set<std::array<int, 3>> draws;
    // The set drops repeated draws and sorts the rest. With equal weights, 64 draws practically
    // always show both orders. The third place is 0 because no booster is left to draw.
    for (int i = 0; i < 64; ++i) draws.insert(boosterHolder.GetRandomThreeBoostersId());
    EXPECT_THAT(draws, ElementsAre(ElementsAre(1, 3, 0), ElementsAre(3, 1, 0)));

    LoadRows(boosterTimingHolder, R"([{"count": 1, "course_count": 4, "ratio": 2}, {"count": 3},
        {"count": 1, "course_count": 6, "ratio": 3}])");
    // The answer is the largest count in the table that does not exceed the given number, or 0 if
    // there is none: 2 falls back to 1, and 9 to 3.
    for (const auto& [row, count] : {std::pair{0, 0}, {2, 1}, {3, 3}, {9, 3}})
        EXPECT_EQ(boosterTimingHolder.GetNextCount(row), count);
    // The ratios are added up in turn. For count 1 the values 0 and 1 select 4 courses, 2 to 4
    // select 6, and 5 is past the total of 2 + 3 and selects nothing.
    for (const auto& [rand, courses] : {std::pair{1, 4}, {2, 6}, {5, 0}})
        EXPECT_EQ(boosterTimingHolder.GetNextCourseCount(1, rand), courses);
    // No row has count 2, and a total for it is an error, not 0.
    EXPECT_THROW(boosterTimingHolder.GetTotalRatio(2), Runtime::OutOfRangeError);
}

}  // namespace
}  // namespace Zd::API
