/*
 * Looks up the name, text and rarity of an item in the master tables. The overloads for table rows
 * only pick out the kind and foreign id, and the two-number Make does the lookup, choosing the
 * table by the kind.
 */
#include "Common/InventoryDetail.h"

#include "API/Master/CharacterTables.h"
#include "API/Master/MissionTables.h"
#include "API/Master/ShopTables.h"
#include "API/Player/CollectionTables.h"

namespace Zd::Common {

using namespace API;

InventoryDetail InventoryDetail::Make(int inventoryId, int inventoryForeignId) {
    const auto describe = [&](const auto& row) {
        return InventoryDetail{inventoryId, inventoryForeignId, row->name, row->intro, row->rearity};
    };
    if (inventoryId == InventoryData::IdCosplay)
        return describe(APIData::cosplayHolder.GetByPrimary(inventoryForeignId));
    if (inventoryId == InventoryData::IdSupporter)
        return describe(APIData::supporterHolder.GetByPrimary(inventoryForeignId));

    // Kinds without a table of their own keep the default empty comment and rarity 0.
    InventoryDetail detail;
    detail.inventoryId = inventoryId;
    detail.inventoryForeignId = inventoryForeignId;
    // In this range, both ends included, the name hangs on the kind alone; the foreign id is
    // carried along but not looked up.
    if (inventoryId >= InventoryData::IdBall && inventoryId <= InventoryData::IdGachaTicket) {
        detail.name = APIData::inventoryHolder.GetByPrimary(inventoryId)->name;
    }
    return detail;
}

InventoryDetail InventoryDetail::Make(const Row<BargainArticleEntity>& article) {
    return Make(article->takeInventoryId, article->takeInventoryForeignId);
}

InventoryDetail InventoryDetail::Make(const Row<LoginBonusEntity>& bonus) {
    return Make(bonus->inventoryId, bonus->inventoryForeignId);
}

InventoryDetail InventoryDetail::Make(const Row<UserInventoryEntity>& owned) {
    return Make(owned->inventoryId, 0);
}

InventoryDetail InventoryDetail::Make(const Row<UserCosplayEntity>& owned) {
    // The row holds no kind, since its table implies it, so the constant supplies it.
    return Make(InventoryData::IdCosplay, owned->cosplayId);
}

InventoryDetail InventoryDetail::Make(const Row<UserSupporterEntity>& owned) {
    return Make(InventoryData::IdSupporter, owned->supporterId);
}

}  // namespace Zd::Common
