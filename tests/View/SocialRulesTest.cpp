// The rules behind the ranking, exchange, mission and treasure screens.

#include "API/Player/AccountTable.h"
#include "API/Player/TreasureProgressTables.h"
#include "Support/StoreTest.h"
#include "View/Bargain/BargainOrder.h"
#include "View/Mission/MissionItem.h"
#include "View/Ranking/RankingRules.h"
#include "View/Treasure/TreasureStep.h"

namespace Zd::View {
namespace {

using namespace APIData;
using Testing::LoadRows;
using SocialRules = Testing::StoreTest;

// PrizeGroups joins the rows of one class that share a ranking_min and keeps the groups in the
// order of their first rows: 1, 1001, 2 here, unsorted. The last group in that order, 2 to 1000,
// sets the limit for the player's rank, although an open-ended group stands before it.
TEST_F(SocialRules, PrizesAreGroupedByFirstRankAndTheLastGroupBoundsThePlayersRank) {
    LoadRows(userHolder, R"([{"id": 1, "run_class_id": 1}])");
    // With no prize rows loaded yet there is no limit, so even rank 5000 is shown without the
    // suffix 外.
    EXPECT_EQ(RankingRules::RankText(5000, RankingRules::OutOfRankingLimit()), "5000位");

    // The fourth row joins the first group although other rows lie between them, and the row of
    // class 2 must not add a group. A ranking_max of 999999999 is shown as an open end.
    LoadRows(runClassRankingPrizeInventoryHolder, R"([
        {"run_class_id": 1, "ranking_min": 1, "ranking_max": 1, "inventory_id": 2},
        {"run_class_id": 1, "ranking_min": 1001, "ranking_max": 999999999},
        {"run_class_id": 1, "ranking_min": 2, "ranking_max": 1000},
        {"run_class_id": 1, "ranking_min": 1, "ranking_max": 1, "inventory_id": 4},
        {"run_class_id": 2, "ranking_min": 2001, "ranking_max": 999999999}])");
    const auto groups = RankingRules::PrizeGroups(1);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].size(), 2);
    EXPECT_EQ(RankingRules::RangeText(groups[0]), "1位");
    EXPECT_EQ(RankingRules::RangeText(groups[1]), "1001位 〜");
    EXPECT_EQ(RankingRules::RangeText(groups[2]), "2位 〜 1000位");
    EXPECT_EQ(RankingRules::RankText(1000, RankingRules::OutOfRankingLimit()), "1000位");
    EXPECT_EQ(RankingRules::RankText(1001, RankingRules::OutOfRankingLimit()), "1001位外");
}

TEST_F(SocialRules, AnOrderNamesItsFirstObstacle) {
    // The player has 100 medals: 50 * 2 = 100 is just enough, 51 * 2 = 102 is not. When the upper
    // limit is exceeded as well, the limit is named instead of the price. The last cost is 2^30 *
    // 4 = 2^32, which would wrap to 0 in 32 bits and look affordable, so it has to be computed in
    // a wider type.
    const std::pair<BargainOrder, std::string_view> cases[] = {
        {{.price = 50, .stock = 2, .upperLimit = 2, .count = 2}, ""},
        {{.price = 51, .stock = 2, .upperLimit = 2, .count = 2}, "メダルがたりません"},
        {{.price = 51, .stock = 2, .upperLimit = 1, .count = 2}, "これ以上もてません"},
        {{.price = 0, .stock = 1, .upperLimit = 1}, "交換できません"},
        {{.price = 1, .stock = 0, .upperLimit = 1}, "交換できません"},
        {{.price = 1 << 30, .stock = 4, .upperLimit = 4, .count = 4}, "メダルがたりません"},
    };
    for (const auto& [order, obstacle] : cases) EXPECT_EQ(order.Obstacle(100), obstacle) << order.price;

    // Without stock the count still stays at 1 and does not fall to 0.
    BargainOrder soldOut{.stock = 0};
    soldOut.Add(+1);
    EXPECT_EQ(soldOut.count, 1);
}

TEST_F(SocialRules, OnlyTheFirstMissionIsOnWithoutARowOfItsOwn) {
    LoadRows(missionGroupMissionHolder, R"([{"subno": 1}, {"subno": 2}])");
    // Both lookups run at each call, so each case sees the rows just loaded for it. The mission
    // rows name no group, hence the 0.
    const auto isOn = [](int subno) {
        return IsMissionChallengeNow(missionGroupMissionHolder.GetByPrimary(0, subno),
                                     userMissionGroupMissionHolder.GetByPrimary(ownUserId, 0, subno));
    };
    // The second mission needs both a row of its own and a cleared first mission: the second case
    // lacks the clear, the third lacks the row. The first mission is on even without a row, until
    // it is cleared.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"[]", true, false},
        {R"([{"mission_group_mission_subno": 1}, {"mission_group_mission_subno": 2}])", true, false},
        {R"([{"mission_group_mission_subno": 1, "mission_clear": true}])", false, false},
        {R"([{"mission_group_mission_subno": 1, "mission_clear": true}, {"mission_group_mission_subno": 2}])", false,
         true},
    };
    for (const auto& [rows, first, second] : cases) {
        LoadRows(userMissionGroupMissionHolder, rows);
        EXPECT_EQ(std::pair(isOn(1), isOn(2)), std::pair(first, second)) << rows;
    }
}

TEST_F(SocialRules, ExtraStepsGrowAndEndAtTheLastOne) {
    LoadRows(treasureEventHolder, R"([{"id": 1, "extra_max_no": 4, "extra_clear_init": 100, "extra_clear_increment": 50,
                                       "extra_inventory_count_init": 10, "extra_inventory_count_increment": 5}])");
    // Built afresh at each call, because the test edits the stored row through own between calls.
    const auto progress = [] { return TreasureProgress::Of(treasureEventHolder.GetByPrimary(1), EventType::Extra); };
    LoadRows(userTreasureEventHolder, R"([{"treasure_event_id": 1}])");
    EXPECT_FALSE(progress().isStarted);

    const auto own = userTreasureEventHolder.GetByPrimary(ownUserId, 1);
    own->extraStatus = UserTreasureEventEntity::ExtraStatusEnum::Started;
    own->extraClearedNo = 2;
    own->extraItemCount = 7;
    const auto steps = progress().steps;
    ASSERT_EQ(steps.size(), 3);
    EXPECT_TRUE(steps[1].isViewCleared && !steps[2].isViewCleared);
    // Step 2 is cleared and shows its whole requirement, 100 + 50 = 150. Step 3 is under way and
    // shows the 7 items gathered so far.
    EXPECT_EQ(std::pair(steps[1].gainItemCount, steps[2].gainItemCount), std::pair(150, 7));

    // With all four steps cleared no fifth appears; current stays at index 3, which is step 4. It
    // needs 100 + 3 * 50 = 250 items and gives 10 + 3 * 5 = 25.
    own->extraClearedNo = 4;
    EXPECT_EQ(progress().current, 3);
    const TreasureStep last = progress().steps.back();
    EXPECT_EQ(std::tuple(last.no, last.clearItemCount, last.rewardCount), std::tuple(4, 250, 25));
}

TEST_F(SocialRules, ARunsClearsComeDailyThenTotalThenExtra) {
    std::string order;
    for (const auto& clear : TreasureEventRunSave(9, {1, 2}, {3}, 4).treasureEventClears) {
        order += Format("{0}{1} ", NameOf(clear.eventType), clear.treasureEventClearNo);
    }
    EXPECT_EQ(order, "Daily1 Daily2 Total3 Extra4 ");
    // An extra number of 0 stands for no extra clear and adds no entry.
    EXPECT_TRUE(TreasureEventRunSave(9, {}, {}, 0).treasureEventClears.empty());
}

}  // namespace
}  // namespace Zd::View
