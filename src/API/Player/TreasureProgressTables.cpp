#include "API/Player/TreasureProgressTables.h"

#include "Common/Util.h"

namespace Zd::API {

UserTreasureEventHolder APIData::userTreasureEventHolder;
UserTreasureEventDailyHolder APIData::userTreasureEventDailyHolder;
UserTreasureEventDailyHistoryHolder APIData::userTreasureEventDailyHistoryHolder;
UserTreasureEventTotalHistoryHolder APIData::userTreasureEventTotalHistoryHolder;
UserTreasureEventExtraHistoryHolder APIData::userTreasureEventExtraHistoryHolder;

Row<UserTreasureEventDailyEntity> UserTreasureEventDailyHolder::GetUserTreasureEventDailyEntityToday(
    int treasureEventId) const {
    return First([treasureEventId](const UserTreasureEventDailyEntity& day) {
        return day.treasureEventId == treasureEventId && Common::Util::IsToday(day.yyyymmdd);
    });
}

}  // namespace Zd::API
