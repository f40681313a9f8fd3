/*
 * Defines the mission holders and follows the ids from a group to its missions, and from a mission
 * to its task, character and rewards.
 */
#include "API/Master/MissionTables.h"

namespace Zd::API {

MissionHolder APIData::missionHolder;
MissionCharaHolder APIData::missionCharaHolder;
MissionGroupMissionInventoryHolder APIData::missionGroupMissionInventoryHolder;
MissionGroupMissionHolder APIData::missionGroupMissionHolder;
MissionGroupHolder APIData::missionGroupHolder;
LoginBonusHolder APIData::loginBonusHolder;

Row<MissionEntity> MissionGroupMissionEntity::GetMissionEntity() const {
    return APIData::missionHolder.GetByPrimary(missionId);
}

Row<MissionCharaEntity> MissionGroupMissionEntity::GetMissionCharaEntity() const {
    return APIData::missionCharaHolder.GetByPrimary(missionCharaId);
}

Rows<MissionGroupMissionInventoryEntity> MissionGroupMissionEntity::GetMissionGroupMissionInventoryEntities() const {
    // Both columns are needed, as a subno identifies a mission only within its group. Several
    // rewards can match, since the item is part of their key too.
    return APIData::missionGroupMissionInventoryHolder.Where([this](const MissionGroupMissionInventoryEntity& reward) {
        return reward.missionGroupId == missionGroupId && reward.missionGroupMissionSubno == subno;
    });
}

// Asks for no sorting, so a caller that depends on subno order must sort.
Rows<MissionGroupMissionEntity> MissionGroupEntity::GetMissionGroupMissionEntities() const {
    return APIData::missionGroupMissionHolder.WhereIs(&MissionGroupMissionEntity::missionGroupId, id);
}

}  // namespace Zd::API
