#include "API/Player/CollectionTables.h"

namespace Zd::API {

UserInventoryHolder APIData::userInventoryHolder;
UserCosplayHolder APIData::userCosplayHolder;
UserSupporterHolder APIData::userSupporterHolder;

Row<UserInventoryEntity> UserInventoryHolder::GetByInventoryId(int inventoryId) const {
    return First([&](const UserInventoryEntity& row) { return row.inventoryId == inventoryId; });
}

}  // namespace Zd::API
