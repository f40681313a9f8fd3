#pragma once

// An item together with the player's holding of it, for the results of a gacha or an exchange.

#include "Common/InventoryDetail.h"

namespace Zd::API {
struct UserEntity;
}

namespace Zd::Common {

struct UserInventoryDetail {
    InventoryDetail inventoryDetail;
    int count = 0;
    int limitCount = 0;
    // Only costumes and companions have the rest.
    int level = 0;
    int levelupCount = 0;
    int levelupCountNext = 0;
    int levelupMedal = 0;
    int levelupMedalNext = 0;

    bool isLimit() const { return count >= limitCount; }

    // A costume or companion that the player does not own has all its numbers 0.
    static UserInventoryDetail Make(const API::Row<API::UserEntity>& user, int inventoryId, int inventoryForeignId);
    static UserInventoryDetail Make(const API::Row<API::UserEntity>& user,
                                    const API::Row<API::BargainArticleEntity>& article);
};

}  // namespace Zd::Common
