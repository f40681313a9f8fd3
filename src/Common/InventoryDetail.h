#pragma once

// What a screen shows of an item that is named by its kind and foreign id.

#include <string>

#include "API/Table/Row.h"

namespace Zd::API {
struct BargainArticleEntity;
struct LoginBonusEntity;
struct UserCosplayEntity;
struct UserInventoryEntity;
struct UserSupporterEntity;
}  // namespace Zd::API

namespace Zd::Common {

struct InventoryDetail {
    int inventoryId = 0;
    int inventoryForeignId = 0;
    std::string name;
    // Only costumes and companions have these two.
    std::string comment;
    int rare = 0;

    // An unknown kind gets no name; a known one whose row is missing throws.
    static InventoryDetail Make(int inventoryId, int inventoryForeignId);
    // What the row gives.
    static InventoryDetail Make(const API::Row<API::BargainArticleEntity>& article);
    static InventoryDetail Make(const API::Row<API::LoginBonusEntity>& bonus);
    // What the player owns.
    static InventoryDetail Make(const API::Row<API::UserInventoryEntity>& owned);
    static InventoryDetail Make(const API::Row<API::UserCosplayEntity>& owned);
    static InventoryDetail Make(const API::Row<API::UserSupporterEntity>& owned);
};

}  // namespace Zd::Common
