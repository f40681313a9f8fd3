/*
 * Defines the progress holders and their queries. The mission queries compare `userId` with
 * `ownUserId`, so rows of another user are passed over.
 */
#include "API/Player/MissionProgressTables.h"

namespace Zd::API {

UserMissionGroupMissionHolder APIData::userMissionGroupMissionHolder;
UserLoginBonusHolder APIData::userLoginBonusHolder;

Row<MissionGroupMissionEntity> UserMissionGroupMissionEntity::GetMissionGroupMissionEntity() const {
    // A mission's place in its group is found by group and subno; `missionId` leads to the mission
    // itself.
    return APIData::missionGroupMissionHolder.GetByPrimary(missionGroupId, missionGroupMissionSubno);
}

Row<UserMissionGroupMissionEntity> UserMissionGroupMissionHolder::GetCurrentChallengeUserMission() const {
    // No sorting takes place, so the table's order decides which open mission is the current one.
    return First([](const auto& row) { return row.userId == ownUserId && !row.missionClear; });
}

Rows<UserMissionGroupMissionEntity> UserMissionGroupMissionHolder::GetUserMissionGroupMissionEntities(
    int missionGroupId) const {
    // Cleared missions are included.
    return Where([&](const auto& row) { return row.userId == ownUserId && row.missionGroupId == missionGroupId; });
}

}  // namespace Zd::API
