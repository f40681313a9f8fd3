/*
 * Models an event whose steps come from two sources. Daily and total steps share one row template
 * and are found through their holders by the event's id. Extra steps have no rows: the event
 * computes their demand and reward count from a start value and an increment, while the item given
 * stays the same for all of them.
 */
#pragma once

// The treasure event and its steps. Daily and total steps are rows; the extra steps follow from the event's own row.

#include "API/Master/ItemTables.h"
#include "Common/InventoryDetail.h"

namespace Zd::API {

namespace TreasureEventData {
NAMED_ENUM(EventType, Daily, Total, Extra);
}  // namespace TreasureEventData

// Self is the concrete entity, passed on to MasterRow, so both step tables share these columns
// while each names its own table.
template <class Self>
struct TreasureStepRow : WithItem<MasterRow<Self>> {
    Int treasureEventId{this, "treasure_event_id", Key};
    // Unique only within its event, since the key joins both columns.
    Int no{this, "no", Key};
    Int clearItemCount{this, "clear_item_count"};

    Common::InventoryDetail GetInventoryDetail() const {
        // The explicit this is required: the item columns come from a base that depends on Self,
        // and plain names would not be looked up there.
        return Common::InventoryDetail::Make(this->inventoryId, this->inventoryForeignId);
    }
};

struct TreasureEventDailyEntity : TreasureStepRow<TreasureEventDailyEntity> {
    static constexpr auto table = "treasure_event_daily";
};

struct TreasureEventTotalEntity : TreasureStepRow<TreasureEventTotalEntity> {
    static constexpr auto table = "treasure_event_total";
};

struct TreasureEventEntity : WindowedRow<TreasureEventEntity> {
    static constexpr auto table = "treasure_event";
    Int id{this, "id", Key};
    String name{this, "name"};
    String itemCode{this, "item_code"};
    String comment{this, "comment"};
    String extraComment{this, "extra_comment"};
    // The two formulas below do not check their number against this limit, so the caller must stop
    // at it.
    Int extraMaxNo{this, "extra_max_no"};
    Int extraClearInit{this, "extra_clear_init"};
    Int extraClearIncrement{this, "extra_clear_increment"};
    Int extraInventoryId{this, "extra_inventory_id"};
    Int extraInventoryForeignId{this, "extra_inventory_foreign_id"};
    Int extraInventoryCountInit{this, "extra_inventory_count_init"};
    Int extraInventoryCountIncrement{this, "extra_inventory_count_increment"};

    Rows<TreasureEventDailyEntity> GetTreasureEventDailyEntities() const;
    Rows<TreasureEventTotalEntity> GetTreasureEventTotalEntities() const;

    // What the extra step of that number, from 1, asks and gives.
    int ExtraClearItemCount(int no) const { return extraClearInit + extraClearIncrement * (no - 1); }
    // With an initial count of 10 and an increment of 5, step 1 gives 10 and step 3 gives 20. Step
    // 0 would fall below the initial count.
    int ExtraInventoryCount(int no) const { return extraInventoryCountInit + extraInventoryCountIncrement * (no - 1); }
};

using TreasureEventHolder = PublishedHolder<TreasureEventEntity>;
using TreasureEventDailyHolder = Holder<TreasureEventDailyEntity>;
using TreasureEventTotalHolder = Holder<TreasureEventTotalEntity>;

namespace APIData {
extern TreasureEventDailyHolder treasureEventDailyHolder;
extern TreasureEventTotalHolder treasureEventTotalHolder;
extern TreasureEventHolder treasureEventHolder;
}  // namespace APIData

}  // namespace Zd::API
