/*
 * Pairs what the player owns with the master rows that describe it. An owned row stores only an id
 * and the player's own state, such as level and copies, while everything common to all players is
 * fetched from the master holders on demand. The holders answer what is equipped by reading the
 * `equipment` flag.
 */
#pragma once

// The items, costumes and companions that the player owns.

#include "API/Master/CharacterTables.h"

namespace Zd::API {

// One row per user and item, with the amount in `inventoryCount` rather than in repeated rows.
struct UserInventoryEntity : PlayerRow<UserInventoryEntity> {
    static constexpr auto table = "user_inventory";
    Long userId{this, "user_id", Key};
    Int inventoryId{this, "inventory_id", Key};
    Int inventoryCount{this, "inventory_count"};
    Timestamp recoverStarted{this, "recover_started"};
};

// The columns that owned costumes and companions share.
template <class Self>
struct OwnedRow : PlayerRow<Self> {
    // First half of the key. Base members are constructed before those of the derived row, so this
    // column registers ahead of `cosplayId` or `supporterId`.
    Long userId{this, "user_id", Key};
    Int level{this, "level", 1};
    Int count{this, "count"};  // copies held toward level-ups
    Flag equipment{this, "equipment", true};
    Long maxScore{this, "max_score"};
    Int maxDistance{this, "max_distance"};
    Int runEndCount{this, "run_end_count"};
};

struct UserCosplayEntity : OwnedRow<UserCosplayEntity> {
    static constexpr auto table = "user_cosplay";
    Int cosplayId{this, "cosplay_id", Key};

    Row<CosplayEntity> GetCosplayEntity() const { return APIData::cosplayHolder.GetByPrimary(cosplayId); }
    Row<RearityLevelCosplayEntity> GetRearityLevelCosplayEntity() const;
};

struct UserSupporterEntity : OwnedRow<UserSupporterEntity> {
    static constexpr auto table = "user_supporter";
    Int supporterId{this, "supporter_id", Key};
    Int equipNo{this, "equip_no"};

    Row<SupporterEntity> GetSupporterEntity() const { return APIData::supporterHolder.GetByPrimary(supporterId); }
    Row<RearityLevelSupporterEntity> GetRearityLevelSupporterEntity() const;
    // Goes by the slot number and not by the `equipment` flag: slot 1 gives true, 0 gives false.
    bool IsEquip() const { return equipNo > 0; }
};

struct UserInventoryHolder : Holder<UserInventoryEntity> {
    Row<UserInventoryEntity> GetByInventoryId(int inventoryId) const;
};

struct UserCosplayHolder : Holder<UserCosplayEntity> {
    // The costume that is worn.
    Row<UserCosplayEntity> GetByEquiptment() const { return FirstWith(&UserCosplayEntity::equipment, true); }
};

struct UserSupporterHolder : Holder<UserSupporterEntity> {
    // Gives the first equipped companion in table order, which need not be the one in the lowest
    // slot. Use `GetByEquiptmentAll` where the slot matters.
    Row<UserSupporterEntity> GetByEquiptment() const { return FirstWith(&UserSupporterEntity::equipment, true); }
    // The companions that run along, in slot order.
    Rows<UserSupporterEntity> GetByEquiptmentAll() const;
};

namespace APIData {
extern UserInventoryHolder userInventoryHolder;
extern UserCosplayHolder userCosplayHolder;
extern UserSupporterHolder userSupporterHolder;
}  // namespace APIData

}  // namespace Zd::API
