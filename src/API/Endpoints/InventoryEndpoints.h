/*
 * Defines the requests for presents, exchanges, UFOs and histories. Only the two requests that
 * receive presents declare values for their answers; the others consist of a name and, where
 * needed, some keys.
 */
#pragma once

// The present box, the exchange shop, UFOs, and the histories of what the player gained and spent.

#include "API/Request/APIBase.h"

namespace Zd::API {

// Refreshes the history of presents.
struct APIUserPresent : AbstractAPIBaseLogin<"user_present"> {};

// Covers a single present, so it can name the item and give its count before and after. The values
// for receiving all presents name no item and keep only a count and the two medal figures.
struct APIResponseValuesUserPresentReceive : Record {
    Int inventoryId{this, "inventory_id"};
    Long inventoryForeignId{this, "inventory_foreign_id"};
    Int inventoryCountBefore{this, "inventory_count_before"};
    Int inventoryCountBehavior{this, "inventory_count_behavior"};
    Int inventoryCountDiscarded{this, "inventory_count_discarded"};
    Int inventoryCountAfter{this, "inventory_count_after"};
    Int barterMedal{this, "barter_medal"};
    Int barterMedalDiscarded{this, "barter_medal_discarded"};
};

struct APIUserPresentReceive : AbstractAPIBaseLogin<"user_present_receive", APIResponseValuesUserPresentReceive> {
    Long userPresentId{this, "user_present_id"};
};

struct APIResponseValuesUserPresentReceiveAll : Record {
    Int count{this, "count"};
    Int barterMedal{this, "barter_medal"};
    Int barterMedalDiscarded{this, "barter_medal_discarded"};
};

struct APIUserPresentReceiveAll
    : AbstractAPIBaseLogin<"user_present_receive_all", APIResponseValuesUserPresentReceiveAll> {};

// The keys describe two sides, the item taken and the item used. Both sides have an inventory id,
// but only the taken side has a foreign id.
struct APIBargainBuy : AbstractAPIBaseLogin<"bargain_buy"> {
    Int bargainId{this, "bargain_id"};
    Int bargainSubno{this, "bargain_subno"};
    Int buyCount{this, "buy_count"};
    Int takeInventoryId{this, "take_inventory_id"};
    Int takeInventoryForeignId{this, "take_inventory_foreign_id"};
    Int useInventoryId{this, "use_inventory_id"};
    Int useInventoryTotalCount{this, "use_inventory_total_count"};
    Int beforeUseInventoryCount{this, "before_use_inventory_count"};
};

struct APIUfoCatch : AbstractAPIBaseLogin<"ufo_catch"> {
    Long userUfoId{this, "user_ufo_id"};
    // Starts true, so a catch without the bonus has to set it to false.
    Flag bonus{this, "bonus", true};
};

struct APIUfoTouch : AbstractAPIBaseLogin<"ufo_touch"> {
    Long ufoScheduleId{this, "ufo_schedule_id"};
};

struct APIUserEventInventoryHistory : AbstractAPIBaseLogin<"user_event_inventory_history"> {
    NAMED_MEMBER_ENUM(EnumTarget, gacha, ball, ball_free, ball_paid, medal, present);

    Choice<EnumTarget> target{this, "target"};
};

// Its EnumTarget is a different type from the one in APIUserEventInventoryHistory, though both
// have a gacha.
struct APIUserEventHistory : AbstractAPIBaseLogin<"user_event_history"> {
    NAMED_MEMBER_ENUM(EnumTarget, ball_medal, gacha);

    Choice<EnumTarget> target{this, "target"};
};

struct APIUserActivityHistory : AbstractAPIBaseLogin<"user_activity_history"> {};

}  // namespace Zd::API
