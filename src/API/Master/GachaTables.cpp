/*
 * Defines the gacha holders and the queries for live gachas and a lottery's articles.
 */
#include "API/Master/GachaTables.h"

namespace Zd::API {

GachaHolder APIData::gachaHolder;
GachaArticleHolder APIData::gachaArticleHolder;
BoosterGachaArticleHolder APIData::boosterGachaArticleHolder;
BoosterGachaHolder APIData::boosterGachaHolder;

// Articles have no publishing window of their own, so matching the lottery's id is the whole test.
Rows<BoosterGachaArticleEntity> BoosterGachaEntity::GetTreasureEventDailyEntities() const {
    return APIData::boosterGachaArticleHolder.WhereIs(&BoosterGachaArticleEntity::boosterGachaId, id);
}

Rows<GachaEntity> GachaHolder::GetAll() const {
    return SortedBy(Where(&GachaEntity::IsPublish), &GachaEntity::sort, Order::Descending);
}

}  // namespace Zd::API
