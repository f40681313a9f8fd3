/*
 * Loads a player's rows into the global holders and checks the searches, the day and deadline
 * rules, and the printed form of rows. Unlike the master tables, a lookup by key that finds
 * nothing mostly gives no row here and does not throw. Rows without a user_id belong to the
 * player, and rows with another id are mixed in to show which searches look at the owner. The last
 * tests cover how a row is recognised when its table is loaded again, and how an item's
 * description is put together from several tables.
 */
#include "API/Master/HomeTables.h"
#include "API/Master/SettingTables.h"
#include "API/Player/AccountTable.h"
#include "API/Player/GachaHistoryTables.h"
#include "API/Player/MissionProgressTables.h"
#include "API/Player/PresentTables.h"
#include "API/Player/RecordTables.h"
#include "API/Player/SocialRows.h"
#include "API/Player/TreasureProgressTables.h"
#include "Common/UserInventoryDetail.h"
#include "Support/StoreTest.h"

namespace Zd::API {
namespace {

using namespace APIData;
using testing::ElementsAre;
using Testing::Found;
using Testing::IdsOf;
using Testing::LoadRows;

using PlayerTablesTest = Testing::StoreTest;

TEST_F(PlayerTablesTest, TodayIsJapansDayInEveryZone) {
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo"}) {
        // The zone is set before the rows are loaded, so that both reading their dates and
        // comparing them happen under it.
        Runtime::Clock::SetTimeZone(zone);
        LoadRows(userGachaOnceDailyHolder, R"([{"gacha_id": 3, "yyyymmdd": 20240102}])");
        LoadRows(userTreasureEventDailyHolder, R"([{"treasure_event_id": 1, "yyyymmdd": 20240102}])");
        // The row of 2 January must be found from its first second to its last, and neither a
        // second earlier nor later, whatever the device's zone.
        for (const auto& [now, isToday] : {std::pair{20240101235959, false},
                                           {20240102000000, true},
                                           {20240102235959, true},
                                           {20240103000000, false}}) {
            SCOPED_TRACE(Runtime::Format("{0} {1}", zone, now));
            SetNow(now);
            EXPECT_EQ(!!userGachaOnceDailyHolder.GetByOnceDailyToday(3), isToday);
            EXPECT_EQ(!!userTreasureEventDailyHolder.GetUserTreasureEventDailyEntityToday(1), isToday);
            // Gacha 2 has no row, so it has no entry on any day.
            EXPECT_FALSE(userGachaOnceDailyHolder.GetByOnceDailyToday(2));
        }
    }
}

TEST_F(PlayerTablesTest, NoSecretIsPrinted) {
    // With no user loaded this search throws, where the others return no row.
    EXPECT_THROW(userHolder.GetLoginUser(), Runtime::OutOfRangeError);
    // Each sensitive field gets the same marker 777, so one search through the printed text covers
    // them all. A new field of this kind needs the marker here too, or its printing would go
    // unnoticed.
    LoadRows(
        userHolder,
        R"([{"token": "777", "session_token": "777", "device_change_pw": 777, "device_change_old_token": "777"}])");
    LoadRows(operatorHolder, R"([{"id": 1, "loginid": "777", "pw_hash": "777", "remote_addrs": "777"}])");
    // The value can still be read from the field; it is only kept out of the text.
    EXPECT_EQ(userHolder.GetLoginUser()->deviceChangePw, 777);
    EXPECT_THAT(userHolder.GetLoginUser()->ToString() + operatorHolder.GetByPrimary(1)->ToString(),
                testing::Not(testing::HasSubstr("777")));
}

TEST_F(PlayerTablesTest, APresentLeavesTheBoxAtItsDeadline) {
    LoadRows(configHolder, R"([{"config": "user_present_save_days", "data": "7"}])");
    LoadRows(userPresentHolder,
             R"([{"id": 1, "created": 20240101100000}, {"id": 2, "created": 20240101100001}, {"id": 3}])");
    SetNow(20240108100000);
    // Present 1 reaches its seven days at this exact second and is gone, while present 2 has one
    // second left. Present 3 has no creation date and is not listed.
    EXPECT_THAT(IdsOf(userPresentHolder.GetUserPresentEntities()), ElementsAre(2));
    // The argument is used in place of the configured days, and with 8 both dated presents are
    // still there.
    EXPECT_THAT(IdsOf(userPresentHolder.GetUserPresentEntities(8)), ElementsAre(1, 2));
}

TEST_F(PlayerTablesTest, ListsComeInTheOrderThatScreensShow) {
    LoadRows(
        userSupporterHolder,
        R"([{"supporter_id": 1, "equip_no": 3}, {"supporter_id": 2, "equipment": false}, {"supporter_id": 3, "equip_no": 1}])");
    // Ordered by equip_no, 1 before 3, and not by table order. The row with equipment set to false
    // is left out.
    EXPECT_THAT(userSupporterHolder.GetByEquiptmentAll(),
                ElementsAre(userSupporterHolder.GetByPrimary(0, 3), userSupporterHolder.GetByPrimary(0, 1)));

    LoadRows(userEventInventoryHolder, R"([{"created": 20240101100000}, {"created": 20240101120000}])");
    const auto& lines = userEventInventoryHolder.all.entities;
    // The newest line comes first.
    EXPECT_THAT(userEventInventoryHolder.GetHistory(), ElementsAre(lines[1], lines[0]));

    LoadRows(
        userMissionGroupMissionHolder,
        R"([{"user_id": 5}, {"mission_group_mission_subno": 1, "mission_clear": true}, {"mission_group_mission_subno": 2}])");
    // The first row belongs to user 5 and the second is already cleared, so the third is the
    // current one.
    EXPECT_EQ(userMissionGroupMissionHolder.GetCurrentChallengeUserMission()->missionGroupMissionSubno, 2);
}

// Loads all the tables and then compares a list of searches with expected texts. Several rows of
// other users stand before the player's own, because some searches check the owner and others take
// the first match.
TEST_F(PlayerTablesTest, EachSearchFindsThePlayersRowsOrNone) {
    SetNow(20240102120000);
    LoadRows(userHolder, R"([{"id": 11, "playerid": 5}, {"id": 12, "playerid": 6}])");
    LoadRows(userBargainArticleHolder, R"([{"user_id": 9, "bargain_id": 1, "bargain_subno": 2, "buy_count": 5},
        {"bargain_id": 1, "bargain_subno": 2, "buy_count": 3}])");
    // A row belongs to a history if the matching amount is not zero, so -3 counts too. Row 4
    // spells its key with capitals, is not read, and so has no balls at all.
    LoadRows(userEventHolder, R"([{"id": 1, "medal": 5}, {"id": 2, "ball_free": -3}, {"id": 3, "ball_paid": 2},
        {"id": 4, "Ball_Free": 1}])");
    LoadRows(userMissionGroupMissionHolder, R"([{"mission_group_id": 3, "mission_group_mission_subno": 2},
        {"user_id": 5, "mission_group_id": 3, "mission_group_mission_subno": 1},
        {"mission_group_id": 4, "mission_group_mission_subno": 1}, {"mission_group_id": 3, "mission_group_mission_subno": 1,
        "mission_clear": true}])");
    LoadRows(missionGroupMissionHolder,
             R"([{"mission_group_id": 3, "subno": 1}, {"mission_group_id": 3, "subno": 3}])");
    // Only costume 4 says that it is not worn. A row without the field counts as worn, so the
    // first such row, costume 2, is found.
    LoadRows(userCosplayHolder, R"([{"cosplay_id": 4, "equipment": false}, {"cosplay_id": 2}, {"cosplay_id": 3}])");
    LoadRows(userLoginBonusHolder, R"([{"yyyymmdd": 20240102, "login_bonus_no": 4}])");
    LoadRows(userTreasureEventDailyHolder, R"([{"user_id": 7, "treasure_event_id": 1, "yyyymmdd": 20240102,
        "daily_item_count": 3}, {"treasure_event_id": 1, "yyyymmdd": 20240102, "daily_item_count": 4},
        {"treasure_event_id": 1, "yyyymmdd": 20240101}])");
    LoadRows(userTreasureEventDailyHistoryHolder, R"([{"treasure_event_id": 1, "yyyymmdd": 20240101, "no": 1},
        {"treasure_event_id": 1, "yyyymmdd": 20240102, "no": 2}, {"treasure_event_id": 2, "yyyymmdd": 20240102, "no": 3}])");
    // These rows carry no date.
    LoadRows(userTreasureEventTotalHistoryHolder, R"([{"treasure_event_id": 1, "no": 3, "item_count": 10,
        "clear_item_count": 10}, {"treasure_event_id": 1, "no": 4, "item_count": 9, "clear_item_count": 10}])");
    LoadRows(userTreasureEventHolder, R"([{"treasure_event_id": 1}])");

    const auto& histories = userTreasureEventDailyHistoryHolder;
    const auto& totals = userTreasureEventTotalHistoryHolder;
    using Daily = UserTreasureEventDailyEntity;
    using Total = UserTreasureEventTotalHistoryEntity;
    // The searches run while the array is being built, after all the loading above.
    const std::pair<std::string, const char*> cases[] = {
        {Found([] { return userHolder.GetLoginUser(); }, &UserEntity::id), "11"},
        {Found([] { return userHolder.GetByUniqueByPlayerid(6); }, &UserEntity::id), "12"},
        {Found([] { return userHolder.GetByPrimary(13); }, &UserEntity::id), "none"},
        {Found([] { return userBargainArticleHolder.GetUserBargainArticleEntitie(1, 2); },
               &UserBargainArticleEntity::buyCount),
         "5"},
        {Found([] { return userBargainArticleHolder.GetByPrimary(ownUserId, 1, 2); },
               &UserBargainArticleEntity::buyCount),
         "3"},
        {Found([] { return userBargainArticleHolder.GetByPrimary(ownUserId, 1, 3); },
               &UserBargainArticleEntity::buyCount),
         "none"},
        {Found([] { return userEventHolder.GetHistoryBall(); }, &UserEventEntity::id), "3 2"},
        {Found([] { return userEventHolder.GetHistoryMedal(); }, &UserEventEntity::id), "1"},
        {Found([] { return userMissionGroupMissionHolder.GetUserMissionGroupMissionEntities(3); },
               &UserMissionGroupMissionEntity::missionGroupMissionSubno),
         "2 1"},
        {Found([] { return userMissionGroupMissionHolder.GetCurrentChallengeUserMission(); },
               &UserMissionGroupMissionEntity::missionGroupMissionSubno),
         "2"},
        {Found(
             [] {
                 // The mission exists in the master table, but the player has no progress row for
                 // it.
                 return userMissionGroupMissionHolder.GetUserMissionGroupMissionEntityByMissionGroupMission(
                     missionGroupMissionHolder.GetByPrimary(3, 3));
             },
             &UserMissionGroupMissionEntity::missionGroupId),
         "none"},
        {Found([] { return userCosplayHolder.GetByEquiptment(); }, &UserCosplayEntity::cosplayId), "2"},
        {Found([] { return userLoginBonusHolder.GetByPrimary(ownUserId, DateTimeUtil::IntDate2DateTime(20240102)); },
               &UserLoginBonusEntity::loginBonusNo),
         "4"},
        {Found(
             [] {
                 // The date is compared as a whole, time included. One second past midnight is a
                 // different key, so callers must pass the bare date.
                 return userLoginBonusHolder.GetByPrimary(ownUserId,
                                                          DateTimeUtil::LongDateTime2DateTime(20240102000001));
             },
             &UserLoginBonusEntity::loginBonusNo),
         "none"},
        {Found([] { return userTreasureEventDailyHolder.GetUserTreasureEventDailyEntityToday(1); },
               &Daily::dailyItemCount),
         "3"},
        {Found([] { return userTreasureEventHolder.GetByPrimary(ownUserId, 1)->GetUserTreasureEventDailyEntities(); },
               &Daily::dailyItemCount),
         "3 4 0"},
        {Found([&] { return histories.GetUserTreasureEventDailyHistoryEntitiesToday(1); },
               &UserTreasureEventDailyHistoryEntity::no),
         "2"},
        {Found([&] { return histories.GetUserTreasureEventDailyHistoryEntityToday(1, 1); },
               &UserTreasureEventDailyHistoryEntity::no),
         "none"},
        {Found([&] { return totals.GetUserTreasureEventTotalHistoryEntityToday(1, 4); }, &Total::no), "4"},
        {Found([&] { return totals.GetUserTreasureEventTotalHistoryEntitiesToday(1); }, &Total::no), "3 4"},
    };
    for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected);
    // A total is cleared once the count reaches the goal: 10 of 10 is, 9 of 10 is not.
    EXPECT_TRUE(totals.GetByPrimary(ownUserId, 1, 3)->isCleared());
    EXPECT_FALSE(totals.GetByPrimary(ownUserId, 1, 4)->isCleared());
}

TEST_F(PlayerTablesTest, TheAccountAndTheUfosAnswerByTheClock) {
    SetNow(20240102120000);
    LoadRows(userUfoHolder, R"([{"id": 1, "ufo_id": 4, "active_start": 20240102120000}, {"id": 2, "ufo_id": 3,
        "active_start": 20240102120001}])");
    // The start itself is already part of the active time.
    EXPECT_TRUE(userUfoHolder.GetByPrimary(1)->IsActiveNow() && userUfoHolder.GetByPrimary(1)->IsSpecialSE());
    EXPECT_FALSE(userUfoHolder.GetByPrimary(2)->IsActiveNow() || userUfoHolder.GetByPrimary(2)->IsSpecialSE());
    // A row without a bonus rate gets 1, the neutral factor, and not 0.
    EXPECT_EQ(userUfoHolder.GetByPrimary(2)->bonusRate, 1);

    LoadRows(userHolder, R"([{"device_change_started": 20240102115900}])");
    const auto user = userHolder.GetLoginUser();
    // The password was started 60 seconds ago. It holds while less time than the limit has passed,
    // so 61 still allows it and exactly 60 does not.
    EXPECT_TRUE(user->IsDeviceChangePasswordEnable(61));
    EXPECT_FALSE(user->IsDeviceChangePasswordEnable(60));
    // A row without a recovery start answers with the present time.
    EXPECT_EQ(user->GetGachaFreeRecoverStarted(), Common::Util::DateTimeNow());
    // Age 0 gets the same limits as a small child. The limits for ads and purchases end at 13, and
    // being a minor ends at 20.
    for (const auto& [age, adsLimited, minor] :
         {std::tuple{0, true, true}, {12, true, true}, {13, false, true}, {19, false, true}, {20, false, false}}) {
        user->age = age;
        EXPECT_EQ(user->IsAgeLmitForAd(), adsLimited) << age;
        EXPECT_EQ(user->IsAgeLimitForPurchase(), adsLimited) << age;
        EXPECT_EQ(user->IsMinors(), minor) << age;
    }

    // This row is made directly and is in no table.
    const auto friendRow = Row<FriendUserFollowEntity>::Make();
    friendRow->follow = true;
    friendRow->maxScoreUpdated = DateTimeUtil::LongDateTime2DateTime(20240102070000);
    // A best score counts as updated for five hours, the last second included: 07:00:00 still
    // counts at 12:00:00 but not at 12:00:01.
    EXPECT_TRUE(friendRow->IsMaxScoreUpdated());
    SetNow(20240102120001);
    EXPECT_FALSE(friendRow->IsMaxScoreUpdated());
    // Following alone does not make a friend.
    EXPECT_FALSE(friendRow->IsFriend());
}

// These lines have no id, so a line is recognised by its contents. The comment is not part of
// that, while the dates are.
TEST_F(PlayerTablesTest, AHistoryLineIsTheSameLineWhateverItsText) {
    const char* line =
        R"([{"user_event_id": 1, "inventory_count_behavior": 2, "created": 20240101100000, "comment": "a"}])";
    LoadRows(userEventInventoryHolder, line);
    const auto held = userEventInventoryHolder.all.entities.at(0);
    EXPECT_EQ(held->ToStringUnique(), held->ToString());
    LoadRows(userEventInventoryHolder, Runtime::Replace(line, R"("a")", R"("b")"));
    // The same object is still in the table, with its comment replaced, so references to it stay
    // current.
    EXPECT_EQ(userEventInventoryHolder.all.entities.at(0), held);
    EXPECT_EQ(held->comment, "b");

    // With an update time added it counts as another line and gets a row of its own.
    LoadRows(userEventInventoryHolder, Runtime::Replace(line, "}]", R"(, "updated": 20240101100001}])"));
    EXPECT_NE(userEventInventoryHolder.all.entities.at(0), held);
    // The old row has been emptied, its 2 now 0, although it is still held here. A reference kept
    // across a load must not be relied on for its values.
    EXPECT_EQ(held->inventoryCountBehavior, 0);
}

TEST_F(PlayerTablesTest, AnItemIsDescribedWithThePlayersHolding) {
    LoadRows(inventoryHolder, R"([{"id": 1, "max_display": 30}, {"id": 3, "name": "paid"}])");
    LoadRows(userHolder, R"([{"ball": 30, "ball_paid": 5}])");
    LoadRows(cosplayHolder, R"([{"id": 7, "name": "chef", "rearity": 2}, {"id": 8}])");
    LoadRows(rearityLevelCosplayHolder, R"([{"rearity": 2, "level": 4, "character_levelup_count_next": 6}])");
    LoadRows(userCosplayHolder, R"([{"cosplay_id": 7, "level": 4, "count": 3}])");
    const auto describe = [](int kind, int foreignId) {
        const auto item = Common::UserInventoryDetail::Make(userHolder.GetLoginUser(), kind, foreignId);
        return std::tuple(item.inventoryDetail.name, item.inventoryDetail.rare, item.count, item.limitCount,
                          item.levelupCountNext);
    };
    // The foreign id 99 plays no part for this kind. The count is not the 5 of ball_paid, and the
    // limit is 30 although item 3 itself has no max_display.
    EXPECT_EQ(describe(3, 99), std::tuple("paid", 0, 30, 30, 0));
    // The costume's name and rarity come from the master row, the count from the player's row, and
    // the 6 from the level table at rarity 2 and level 4.
    EXPECT_EQ(describe(5, 7), std::tuple("chef", 2, 3, 9999, 6));
    // Costume 8 exists, but the player does not own it, and the description stays empty.
    EXPECT_EQ(describe(5, 8), std::tuple("", 0, 0, 0, 0));
    EXPECT_EQ(describe(8, 3), std::tuple("", 0, 0, 0, 0));
    EXPECT_THROW(describe(6, 7), Runtime::NullReferenceError);
}

}  // namespace
}  // namespace Zd::API
