/*
 * Describes missions as rows that refer to one another by id. A group owns numbered missions; each
 * of these points to a kind of task and a character row, and its rewards are found by group and
 * subno together. The group carries the publishing window, while its missions and rewards have
 * none. Login bonuses stand apart: each is a windowed row that carries its own item.
 */
#pragma once

// The missions, which are taken on one after the other within a group, and the days of the login bonus.

#include "API/Master/ItemTables.h"
#include "API/Master/RunTables.h"
#include "Common/DateTimeUtil.h"

namespace Zd::API {

// A kind of task. Its id tells the run which counter to follow.
struct MissionEntity : MasterRow<MissionEntity> {
    static constexpr auto table = "mission";
    Int id{this, "id", Key};
    String comment{this, "comment"};
    Int runTriggerId{this, "run_trigger_id"};
    Int runModeId{this, "run_mode_id"};
    Int runRideId{this, "run_ride_id"};
    Int runItemId{this, "run_item_id"};
    String unit{this, "unit"};

    // Can be defined inline because runTriggerHolder comes with an included header.
    Row<RunTriggerEntity> GetRunTriggerEntity() const { return APIData::runTriggerHolder.GetByPrimary(runTriggerId); }
};

// Has the same columns as CharaEntity but is a table of its own: missionCharaId refers to these
// ids, not to those of chara.
struct MissionCharaEntity : MasterRow<MissionCharaEntity> {
    static constexpr auto table = "mission_chara";
    Int id{this, "id", Key};
    String name{this, "name"};
    Int cosplayMaxLevel{this, "cosplay_max_level"};
    Int supporterMaxLevel{this, "supporter_max_level"};
};

// A mission's reward.
struct MissionGroupMissionInventoryEntity : MasterRow<MissionGroupMissionInventoryEntity> {
    static constexpr auto table = "mission_group_mission_inventory";
    Int missionGroupId{this, "mission_group_id", Key};
    Int missionGroupMissionSubno{this, "mission_group_mission_subno", Key};
    Int missionGroupMissionSort{this, "mission_group_mission_sort"};
    // Part of the key together with the foreign id, so one mission can give several different
    // items. The count is not, so two rows cannot differ by count alone.
    Int inventoryId{this, "inventory_id", Key};
    Int inventoryForeignId{this, "inventory_foreign_id", Key};
    Int inventoryCount{this, "inventory_count"};

    Row<InventoryEntity> GetInventoryEntity() const { return APIData::inventoryHolder.GetByPrimary(inventoryId); }
};

// A mission's place in a group. Group 3 with subno 1 and group 4 with subno 1 are different
// missions, hence the key of two columns.
struct MissionGroupMissionEntity : MasterRow<MissionGroupMissionEntity> {
    static constexpr auto table = "mission_group_mission";
    Int missionGroupId{this, "mission_group_id", Key};
    Int subno{this, "subno", Key};
    Int missionId{this, "mission_id"};
    Int missionCharaId{this, "mission_chara_id"};
    String designCode{this, "design_code", "0"};
    Int count{this, "count"};
    Flag total{this, "total"};  // counted over several runs

    // Only declared here, as the holders these three accessors search are declared further down.
    Row<MissionEntity> GetMissionEntity() const;
    Row<MissionCharaEntity> GetMissionCharaEntity() const;
    Rows<MissionGroupMissionInventoryEntity> GetMissionGroupMissionInventoryEntities() const;
};

struct MissionGroupEntity : WindowedRow<MissionGroupEntity> {
    static constexpr auto table = "mission_group";
    Int id{this, "id", Key};
    String name{this, "name"};
    String comment{this, "comment"};

    Rows<MissionGroupMissionEntity> GetMissionGroupMissionEntities() const;
};

// Takes its item columns from WithItem and its publishing window from WindowedRow.
struct LoginBonusEntity : WithItem<WindowedRow<LoginBonusEntity>> {
    static constexpr auto table = "login_bonus";
    Int no{this, "no"};

    // The digits read as year, month, day, hour, minute and second: midnight on 1 January 1970. It
    // is assigned in the body because publishStart belongs to a base class, which a member
    // initialiser here cannot reach.
    LoginBonusEntity() { publishStart = DateTimeUtil::LongDateTime2DateTime(19700101000000); }
};

using MissionHolder = Holder<MissionEntity>;
using MissionCharaHolder = Holder<MissionCharaEntity>;
using MissionGroupMissionHolder = Holder<MissionGroupMissionEntity>;
using MissionGroupMissionInventoryHolder = Holder<MissionGroupMissionInventoryEntity>;
using MissionGroupHolder = PublishedHolder<MissionGroupEntity>;
using LoginBonusHolder = PublishedHolder<LoginBonusEntity>;

namespace APIData {
extern MissionHolder missionHolder;
extern MissionCharaHolder missionCharaHolder;
extern MissionGroupMissionInventoryHolder missionGroupMissionInventoryHolder;
extern MissionGroupMissionHolder missionGroupMissionHolder;
extern MissionGroupHolder missionGroupHolder;
extern LoginBonusHolder loginBonusHolder;
}  // namespace APIData

}  // namespace Zd::API
