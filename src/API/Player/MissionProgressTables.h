/*
 * Keeps the player's progress apart from the master missions it refers to. A progress row leads to
 * its mission and to its place in the group, and the holder goes the other way, from a master row
 * to the player's progress on it.
 */
#pragma once

// How far the player has come with each mission, and the login bonuses received.

#include "API/Master/MissionTables.h"

namespace Zd::API {

struct UserMissionGroupMissionEntity : PlayerRow<UserMissionGroupMissionEntity> {
    static constexpr auto table = "user_mission_group_mission";
    Long userId{this, "user_id", Key};
    Int missionGroupId{this, "mission_group_id", Key};
    Int missionGroupMissionSubno{this, "mission_group_mission_subno", Key};
    // Not part of the key, which is user, group and subno. The same mission can therefore stand in
    // several groups with separate progress.
    Int missionId{this, "mission_id"};
    Flag missionClear{this, "mission_clear"};
    Timestamp missionCleared{this, "mission_cleared"};
    // The row holds no target to compare this with; whether the mission is done is told by
    // `missionClear`.
    Long progressCount{this, "progress_count"};

    Row<MissionEntity> GetMissionEntity() const { return APIData::missionHolder.GetByPrimary(missionId); }
    Row<MissionGroupMissionEntity> GetMissionGroupMissionEntity() const;
};

// Keyed by user and day, so there is at most one bonus row for a day.
struct UserLoginBonusEntity : WithItem<PlayerRow<UserLoginBonusEntity>> {
    static constexpr auto table = "user_login_bonus";
    Long userId{this, "user_id", Key};
    Date yyyymmdd{this, "yyyymmdd", Key};
    Int loginBonusNo{this, "login_bonus_no"};
};

struct UserMissionGroupMissionHolder : Holder<UserMissionGroupMissionEntity> {
    // The first mission that is not cleared, of whatever group, or an empty row.
    Row<UserMissionGroupMissionEntity> GetCurrentChallengeUserMission() const;
    Rows<UserMissionGroupMissionEntity> GetUserMissionGroupMissionEntities(int missionGroupId) const;
    Row<UserMissionGroupMissionEntity> GetUserMissionGroupMissionEntityByMissionGroupMission(
        const Row<MissionGroupMissionEntity>& mission) const {
        // The values must follow the order in which the key columns are declared: user, group,
        // subno.
        return GetByPrimary(ownUserId, mission->missionGroupId, mission->subno);
    }
};

using UserLoginBonusHolder = Holder<UserLoginBonusEntity>;

namespace APIData {
extern UserMissionGroupMissionHolder userMissionGroupMissionHolder;
extern UserLoginBonusHolder userLoginBonusHolder;
}  // namespace APIData

}  // namespace Zd::API
