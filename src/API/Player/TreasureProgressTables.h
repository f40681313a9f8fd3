/*
 * Tracks the treasure event on three levels: steps for each day, steps for the whole event, and
 * extra steps. The row types are stacked from templates, each layer adding key columns: user and
 * event first, then the day where there is one, then the step number. `UserTreasureEventEntity`
 * holds the running state of the event, and its methods fetch the daily and step rows from their
 * holders. Each final type names its own table, even where two have the same columns.
 */
#pragma once

// The player's progress in the treasure event.

#include "API/Table/Holder.h"

namespace Zd::API {

// `Self` is the final row type, handed down to `PlayerRow` through every layer.
template <class Self>
struct TreasureProgressRow : PlayerRow<Self> {
    Long userId{this, "user_id", Key};
    Int treasureEventId{this, "treasure_event_id", Key};
};

// For rows that begin anew each day; the date becomes the third part of the key.
template <class Self>
struct TreasureDayRow : TreasureProgressRow<Self> {
    Date yyyymmdd{this, "yyyymmdd", Key};
};

// Takes the whole base instead of `Self`, so the same step columns can sit on a row with a date or
// on one without.
template <class Base>
struct TreasureHistoryRow : Base {
    Int no{this, "no", Key};
    Int clearItemCount{this, "clear_item_count"};
    Int itemCount{this, "item_count"};

    // Reaching the target is enough: 10 of 10 is cleared and 9 of 10 is not. A target of 0 is
    // cleared from the start.
    bool isCleared() const { return itemCount >= clearItemCount; }
};

struct UserTreasureEventDailyEntity : TreasureDayRow<UserTreasureEventDailyEntity> {
    static constexpr auto table = "user_treasure_event_daily";
    NAMED_MEMBER_ENUM(DailyStatusEnum, Started, Cleared);

    Choice<DailyStatusEnum> dailyStatus{this, "daily_status"};
    // Counts for one day only, as the next day has a row of its own. The count over the event is
    // `totalItemCount`.
    Int dailyItemCount{this, "daily_item_count"};
    Int dailyClearedNo{this, "daily_cleared_no"};
};

// Its full key is user, event, day and step number.
struct UserTreasureEventDailyHistoryEntity : TreasureHistoryRow<TreasureDayRow<UserTreasureEventDailyHistoryEntity>> {
    static constexpr auto table = "user_treasure_event_daily_history";
};

// Its full key is user, event and step number, so a step has one row however many days it takes.
struct UserTreasureEventTotalHistoryEntity
    : TreasureHistoryRow<TreasureProgressRow<UserTreasureEventTotalHistoryEntity>> {
    static constexpr auto table = "user_treasure_event_total_history";
};

// Has the same columns as the total steps, but as a type of its own it gets its own table and
// holder.
struct UserTreasureEventExtraHistoryEntity
    : TreasureHistoryRow<TreasureProgressRow<UserTreasureEventExtraHistoryEntity>> {
    static constexpr auto table = "user_treasure_event_extra_history";
};

struct UserTreasureEventEntity : TreasureProgressRow<UserTreasureEventEntity> {
    static constexpr auto table = "user_treasure_event";
    NAMED_MEMBER_ENUM(TotalStatusEnum, Started, Cleared);
    // Unlike the daily and total states, this one has a value for not having begun, so a test for
    // Started must not be replaced by one for not Cleared.
    NAMED_MEMBER_ENUM(ExtraStatusEnum, Yet, Started, Cleared);

    Choice<TotalStatusEnum> totalStatus{this, "total_status"};
    Int totalItemCount{this, "total_item_count"};
    Int totalClearedNo{this, "total_cleared_no"};
    Choice<ExtraStatusEnum> extraStatus{this, "extra_status"};
    Int extraItemCount{this, "extra_item_count"};  // toward the present extra step
    Int extraClearedNo{this, "extra_cleared_no"};

    // Finds the day's row anew at each call, so after midnight the same call no longer returns
    // yesterday's row.
    Row<UserTreasureEventDailyEntity> GetTodayUserTreasureEventDailyEntity() const;
    Rows<UserTreasureEventDailyEntity> GetUserTreasureEventDailyEntities() const;
    Rows<UserTreasureEventTotalHistoryEntity> GetTreasureEventTotalHistoryEntities() const;
    Rows<UserTreasureEventExtraHistoryEntity> GetTreasureEventExtraHistoryEntities() const;
};

struct UserTreasureEventDailyHolder : Holder<UserTreasureEventDailyEntity> {
    // An empty row until something has been found today.
    Row<UserTreasureEventDailyEntity> GetUserTreasureEventDailyEntityToday(int treasureEventId) const;
};

struct UserTreasureEventDailyHistoryHolder : Holder<UserTreasureEventDailyHistoryEntity> {
    Rows<UserTreasureEventDailyHistoryEntity> GetUserTreasureEventDailyHistoryEntitiesToday(int treasureEventId) const;
    // `no` is the step number within the day, not a position in the list that the method above
    // returns.
    Row<UserTreasureEventDailyHistoryEntity> GetUserTreasureEventDailyHistoryEntityToday(int treasureEventId,
                                                                                         int no) const;
};

// Total steps have no date, despite the names.
struct UserTreasureEventTotalHistoryHolder : Holder<UserTreasureEventTotalHistoryEntity> {
    Rows<UserTreasureEventTotalHistoryEntity> GetUserTreasureEventTotalHistoryEntitiesToday(int treasureEventId) const;
    Row<UserTreasureEventTotalHistoryEntity> GetUserTreasureEventTotalHistoryEntityToday(int treasureEventId,
                                                                                         int no) const;
};

using UserTreasureEventHolder = Holder<UserTreasureEventEntity>;
using UserTreasureEventExtraHistoryHolder = Holder<UserTreasureEventExtraHistoryEntity>;

namespace APIData {
extern UserTreasureEventHolder userTreasureEventHolder;
extern UserTreasureEventDailyHolder userTreasureEventDailyHolder;
extern UserTreasureEventDailyHistoryHolder userTreasureEventDailyHistoryHolder;
extern UserTreasureEventTotalHistoryHolder userTreasureEventTotalHistoryHolder;
extern UserTreasureEventExtraHistoryHolder userTreasureEventExtraHistoryHolder;
}  // namespace APIData

}  // namespace Zd::API
