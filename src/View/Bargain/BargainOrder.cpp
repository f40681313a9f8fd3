/*
 * Works out the limits of an exchange from the master tables and the player's rows, and names the
 * first reason that stands against an order. A player without a row counts as having bought or
 * owned nothing.
 */
#include "View/Bargain/BargainOrder.h"

#include "API/Master/ItemTables.h"
#include "API/Player/CollectionTables.h"
#include "API/Player/RecordTables.h"

namespace Zd::View {
namespace {

// The cap depends on rarity and level: with a maxCount of 10 and 4 copies held, there is room for
// 6. Goods not yet owned are measured at level 1 with no copies.
int RoomFor(int id, const auto& masters, const auto& holdings, const auto& levels) {
    const auto owned = holdings.GetByPrimary(ownUserId, id);
    const auto level = levels.GetByPrimary(masters.GetByPrimary(id)->rearity, owned ? owned->level.Get() : 1);
    return level->maxCount - (owned ? owned->count.Get() : 0);
}

}  // namespace

int StockLeft(const Row<BargainArticleEntity>& article) {
    const auto bought =
        APIData::userBargainArticleHolder.GetUserBargainArticleEntitie(article->bargainId, article->bargainSubno);
    return article->maxBuyCount - (bought ? bought->buyCount.Get() : 0);
}

int UpperLimit(const Row<BargainArticleEntity>& article) {
    using namespace APIData;
    const int id = article->takeInventoryForeignId;
    switch (article->takeInventoryId) {
        case InventoryData::IdCosplay: return RoomFor(id, cosplayHolder, userCosplayHolder, rearityLevelCosplayHolder);
        case InventoryData::IdSupporter:
            return RoomFor(id, supporterHolder, userSupporterHolder, rearityLevelSupporterHolder);
        // Other goods have no cap here, so the first check in Obstacle never stops them.
        default: return std::numeric_limits<int>::max();
    }
}

// The order of the checks decides which reason is shown when several apply. A sold-out article is
// caught by the last one, since the count stays at 1 while the stock is 0.
std::string_view BargainOrder::Obstacle(int medals) const {
    if (count > upperLimit) return "これ以上もてません";
    if (medals < Total()) return "メダルがたりません";
    return count > stock || price == 0 ? "交換できません" : "";
}

}  // namespace Zd::View
