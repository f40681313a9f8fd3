/*
 * Defines the treasure holders and the queries over them. An event row holds no lists: it passes
 * its `treasureEventId` to the daily, total or extra holder and gets the matching rows back. The
 * daily queries also compare the date with today, while total and extra steps run through the
 * whole event and are matched without one. None of the queries compares the user id.
 */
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
        // The event has to match as well as the day, since the key allows rows of several events
        // on the same day.
        return day.treasureEventId == treasureEventId && Common::Util::IsToday(day.yyyymmdd);
    });
}

Row<UserTreasureEventDailyEntity> UserTreasureEventEntity::GetTodayUserTreasureEventDailyEntity() const {
    // Left to the holder, so that what counts as today is decided in one place for daily rows.
    return APIData::userTreasureEventDailyHolder.GetUserTreasureEventDailyEntityToday(treasureEventId);
}

Rows<UserTreasureEventDailyEntity> UserTreasureEventEntity::GetUserTreasureEventDailyEntities() const {
    // All days of the event, today included, in the order of the table.
    return APIData::userTreasureEventDailyHolder.WhereIs(&UserTreasureEventDailyEntity::treasureEventId,
                                                         treasureEventId);
}

Rows<UserTreasureEventTotalHistoryEntity> UserTreasureEventEntity::GetTreasureEventTotalHistoryEntities() const {
    // Gives the same rows as `GetUserTreasureEventTotalHistoryEntitiesToday` for this event.
    return APIData::userTreasureEventTotalHistoryHolder.WhereIs(&UserTreasureEventTotalHistoryEntity::treasureEventId,
                                                                treasureEventId);
}

Rows<UserTreasureEventExtraHistoryEntity> UserTreasureEventEntity::GetTreasureEventExtraHistoryEntities() const {
    // Extra steps have a plain alias as their holder, so this is the one query for them here.
    return APIData::userTreasureEventExtraHistoryHolder.WhereIs(&UserTreasureEventExtraHistoryEntity::treasureEventId,
                                                                treasureEventId);
}

Rows<UserTreasureEventDailyHistoryEntity>
UserTreasureEventDailyHistoryHolder::GetUserTreasureEventDailyHistoryEntitiesToday(int treasureEventId) const {
    return Where([&](const auto& step) {
        // Every step of today, cleared or not; use `isCleared` on the rows to tell them apart.
        return step.treasureEventId == treasureEventId && Common::Util::IsToday(step.yyyymmdd);
    });
}

Row<UserTreasureEventDailyHistoryEntity>
UserTreasureEventDailyHistoryHolder::GetUserTreasureEventDailyHistoryEntityToday(int treasureEventId, int no) const {
    return First([&](const auto& step) {
        // The step number alone is not enough: step 1 exists again for each day and each event, so
        // all three are compared.
        return step.treasureEventId == treasureEventId && step.no == no && Common::Util::IsToday(step.yyyymmdd);
    });
}

Rows<UserTreasureEventTotalHistoryEntity>
UserTreasureEventTotalHistoryHolder::GetUserTreasureEventTotalHistoryEntitiesToday(int treasureEventId) const {
    // There is no date column to compare, so steps from earlier days are returned as well.
    return Where([&](const auto& step) { return step.treasureEventId == treasureEventId; });
}

Row<UserTreasureEventTotalHistoryEntity>
UserTreasureEventTotalHistoryHolder::GetUserTreasureEventTotalHistoryEntityToday(int treasureEventId, int no) const {
    // Event and number are enough here, as a total step occurs once in an event.
    return First([&](const auto& step) { return step.treasureEventId == treasureEventId && step.no == no; });
}

}  // namespace Zd::API
