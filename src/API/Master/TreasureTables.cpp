/*
 * Defines the treasure holders and collects an event's daily and total steps by its id. Neither
 * search sorts by step number, so a caller that needs that order must see to it.
 */
#include "API/Master/TreasureTables.h"

namespace Zd::API {

TreasureEventDailyHolder APIData::treasureEventDailyHolder;
TreasureEventTotalHolder APIData::treasureEventTotalHolder;
TreasureEventHolder APIData::treasureEventHolder;

Rows<TreasureEventDailyEntity> TreasureEventEntity::GetTreasureEventDailyEntities() const {
    return APIData::treasureEventDailyHolder.WhereIs(&TreasureEventDailyEntity::treasureEventId, id);
}

Rows<TreasureEventTotalEntity> TreasureEventEntity::GetTreasureEventTotalEntities() const {
    return APIData::treasureEventTotalHolder.WhereIs(&TreasureEventTotalEntity::treasureEventId, id);
}

}  // namespace Zd::API
