#include "API/Master/HomeTables.h"
#include "API/Master/SettingTables.h"
#include "API/Player/AccountTable.h"
#include "API/Player/GachaHistoryTables.h"
#include "API/Player/MissionProgressTables.h"
#include "API/Player/PresentTables.h"
#include "API/Player/TreasureProgressTables.h"
#include "Common/UserInventoryDetail.h"
#include "Support/StoreTest.h"

namespace Zd::API {
namespace {

using namespace APIData;
using testing::ElementsAre;
using Testing::IdsOf;
using Testing::LoadRows;

using PlayerTablesTest = Testing::StoreTest;

TEST_F(PlayerTablesTest, TodayIsJapansDayInEveryZone) {
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo"}) {
        Runtime::Clock::SetTimeZone(zone);
        LoadRows(userGachaOnceDailyHolder, R"([{"gacha_id": 3, "yyyymmdd": 20240102}])");
        LoadRows(userTreasureEventDailyHolder, R"([{"treasure_event_id": 1, "yyyymmdd": 20240102}])");
        for (const auto& [now, isToday] : {std::pair{20240101235959, false},
                                           {20240102000000, true},
                                           {20240102235959, true},
                                           {20240103000000, false}}) {
            SCOPED_TRACE(Runtime::Format("{0} {1}", zone, now));
            SetNow(now);
            EXPECT_EQ(!!userGachaOnceDailyHolder.GetByOnceDailyToday(3), isToday);
            EXPECT_EQ(!!userTreasureEventDailyHolder.GetUserTreasureEventDailyEntityToday(1), isToday);
            EXPECT_FALSE(userGachaOnceDailyHolder.GetByOnceDailyToday(2));
        }
    }
}

TEST_F(PlayerTablesTest, NoSecretIsPrinted) {
    EXPECT_THROW(userHolder.GetLoginUser(), Runtime::OutOfRangeError);
    LoadRows(
        userHolder,
        R"([{"token": "777", "session_token": "777", "device_change_pw": 777, "device_change_old_token": "777"}])");
    LoadRows(operatorHolder, R"([{"id": 1, "loginid": "777", "pw_hash": "777", "remote_addrs": "777"}])");
    EXPECT_EQ(userHolder.GetLoginUser()->deviceChangePw, 777);
    EXPECT_THAT(userHolder.GetLoginUser()->ToString() + operatorHolder.GetByPrimary(1)->ToString(),
                testing::Not(testing::HasSubstr("777")));
}

TEST_F(PlayerTablesTest, APresentLeavesTheBoxAtItsDeadline) {
    LoadRows(configHolder, R"([{"config": "user_present_save_days", "data": "7"}])");
    LoadRows(userPresentHolder,
             R"([{"id": 1, "created": 20240101100000}, {"id": 2, "created": 20240101100001}, {"id": 3}])");
    SetNow(20240108100000);
    EXPECT_THAT(IdsOf(userPresentHolder.GetUserPresentEntities()), ElementsAre(2));
    EXPECT_THAT(IdsOf(userPresentHolder.GetUserPresentEntities(8)), ElementsAre(1, 2));
}

TEST_F(PlayerTablesTest, ListsComeInTheOrderThatScreensShow) {
    LoadRows(
        userSupporterHolder,
        R"([{"supporter_id": 1, "equip_no": 3}, {"supporter_id": 2, "equipment": false}, {"supporter_id": 3, "equip_no": 1}])");
    EXPECT_THAT(userSupporterHolder.GetByEquiptmentAll(),
                ElementsAre(userSupporterHolder.GetByPrimary(0, 3), userSupporterHolder.GetByPrimary(0, 1)));

    LoadRows(userEventInventoryHolder, R"([{"created": 20240101100000}, {"created": 20240101120000}])");
    const auto& lines = userEventInventoryHolder.all.entities;
    EXPECT_THAT(userEventInventoryHolder.GetHistory(), ElementsAre(lines[1], lines[0]));

    LoadRows(
        userMissionGroupMissionHolder,
        R"([{"user_id": 5}, {"mission_group_mission_subno": 1, "mission_clear": true}, {"mission_group_mission_subno": 2}])");
    EXPECT_EQ(userMissionGroupMissionHolder.GetCurrentChallengeUserMission()->missionGroupMissionSubno, 2);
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
    EXPECT_EQ(describe(3, 99), std::tuple("paid", 0, 30, 30, 0));
    EXPECT_EQ(describe(5, 7), std::tuple("chef", 2, 3, 9999, 6));
    EXPECT_EQ(describe(5, 8), std::tuple("", 0, 0, 0, 0));
    EXPECT_EQ(describe(8, 3), std::tuple("", 0, 0, 0, 0));
    EXPECT_THROW(describe(6, 7), Runtime::NullReferenceError);
}

}  // namespace
}  // namespace Zd::API
