/*
 * Joins an item's description with numbers from the player's tables. The inventory id picks the
 * source: balls, medals and gacha tickets are counted on the user row, while costumes and
 * companions have rows of their own, whose level leads to the limit and the level-up numbers.
 * Other kinds keep their zeros.
 */
#include "Common/UserInventoryDetail.h"

#include "API/Master/ItemTables.h"
#include "API/Master/ShopTables.h"
#include "API/Player/AccountTable.h"

namespace Zd::Common {

using namespace API;

namespace {

// The limit of a balance is the maxDisplay of its inventory row, which must exist for the id
// passed.
void SetBalance(UserInventoryDetail& detail, int count, int inventoryId) {
    detail.count = count;
    detail.limitCount = APIData::inventoryHolder.GetByPrimary(inventoryId)->maxDisplay;
}

// Costumes and companions have different row types with the same field names, so one template
// serves both and the caller passes the getter of the level row.
template <class Owned, class Level>
void SetGrowth(UserInventoryDetail& detail, const Row<Owned>& owned, Row<Level> (Owned::*getLevel)() const) {
    // Leaves before the getter is called, since without an owned row there is no level to look up.
    if (!owned) return;
    const Row<Level> level = ((*owned).*getLevel)();
    detail.level = owned->level;
    detail.count = owned->count;
    detail.limitCount = level->maxCount;
    detail.levelupCount = level->characterLevelupCount;
    detail.levelupCountNext = level->characterLevelupCountNext;
    detail.levelupMedal = level->characterLevelupMedal;
    detail.levelupMedalNext = level->characterLevelupMedalNext;
}

}  // namespace

// The user row is read for balances only. Costumes and companions are looked up under ownUserId,
// so the row passed should be the player's own.
UserInventoryDetail UserInventoryDetail::Make(const Row<UserEntity>& user, int inventoryId, int inventoryForeignId) {
    using namespace InventoryData;
    UserInventoryDetail detail{InventoryDetail::Make(inventoryId, inventoryForeignId)};
    switch (inventoryId) {
        case IdBall:
        case IdBallFree:
        // The three ball ids share one balance and one limit, that of IdBall, whichever of them
        // was asked for.
        case IdBallPaid: SetBalance(detail, user->ball, IdBall); break;
        case IdMedal: SetBalance(detail, user->medal, IdMedal); break;
        case IdGachaTicket: SetBalance(detail, user->gachaTicket, IdGachaTicket); break;
        case IdCosplay:
            SetGrowth(detail, APIData::userCosplayHolder.GetByPrimary(ownUserId, inventoryForeignId),
                      &UserCosplayEntity::GetRearityLevelCosplayEntity);
            break;
        case IdSupporter:
            SetGrowth(detail, APIData::userSupporterHolder.GetByPrimary(ownUserId, inventoryForeignId),
                      &UserSupporterEntity::GetRearityLevelSupporterEntity);
            break;
        default: break;
    }
    return detail;
}

UserInventoryDetail UserInventoryDetail::Make(const Row<UserEntity>& user, const Row<BargainArticleEntity>& article) {
    return Make(user, article->takeInventoryId, article->takeInventoryForeignId);
}

}  // namespace Zd::Common
