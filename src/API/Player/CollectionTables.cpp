/*
 * Defines the holders of owned items and the joins from an owned row to its master data. The
 * rarity comes from the master row and the level from the owned row, and only the pair of them
 * finds the rarity-level row.
 */
#include "API/Player/CollectionTables.h"

namespace Zd::API {

UserInventoryHolder APIData::userInventoryHolder;
UserCosplayHolder APIData::userCosplayHolder;
UserSupporterHolder APIData::userSupporterHolder;

Row<UserInventoryEntity> UserInventoryHolder::GetByInventoryId(int inventoryId) const {
    return FirstWith(&UserInventoryEntity::inventoryId, inventoryId);
}

Row<RearityLevelCosplayEntity> UserCosplayEntity::GetRearityLevelCosplayEntity() const {
    return APIData::rearityLevelCosplayHolder.GetByPrimary(GetCosplayEntity()->rearity, level);
}

Row<RearityLevelSupporterEntity> UserSupporterEntity::GetRearityLevelSupporterEntity() const {
    return APIData::rearityLevelSupporterHolder.GetByPrimary(GetSupporterEntity()->rearity, level);
}

Rows<UserSupporterEntity> UserSupporterHolder::GetByEquiptmentAll() const {
    // Picks rows by the `equipment` flag and uses `equipNo` only for the order.
    return SortedBy(WhereIs(&UserSupporterEntity::equipment, true), &UserSupporterEntity::equipNo);
}

}  // namespace Zd::API
