#pragma once

// The server's log of what changed the player's items: the events, and their item lines.

#include "API/Table/Holder.h"

namespace Zd::API {

// The columns that say why something was given or taken.
template <class Self>
struct EventRow : PlayerRow<Self> {
    Long userId{this, "user_id"};
    Int eventId{this, "event_id"};
    Int apiId{this, "api_id"};
    String comment{this, "comment"};
    String eventCommentParam1{this, "event_comment_param1"};
    String eventCommentParam2{this, "event_comment_param2"};
    String eventCommentParam3{this, "event_comment_param3"};
    String eventCommentParam4{this, "event_comment_param4"};
    String eventCommentParam5{this, "event_comment_param5"};
    Long eventCommentParamId1{this, "event_comment_param_id1"};
    Long eventCommentParamId2{this, "event_comment_param_id2"};
    Long eventCommentParamId3{this, "event_comment_param_id3"};
    Long eventCommentParamId4{this, "event_comment_param_id4"};
    Long eventCommentParamId5{this, "event_comment_param_id5"};
};

struct UserEventEntity : EventRow<UserEventEntity> {
    static constexpr auto table = "user_event";
    NAMED_MEMBER_ENUM(DiscardedStatusEnum, None, Same, All);

    Long id{this, "id", Key};
    Choice<DiscardedStatusEnum> discardedStatus{this, "discarded_status"};
    Int operatorId{this, "operator_id"};
    String operatorComment{this, "operator_comment"};
    Long userPresentId{this, "user_present_id"};
    Int ball_free{this, "ball_free"};
    Int ball_paid{this, "ball_paid"};
    Int medal{this, "medal"};
};

// The table holds only the lines of the history that was last asked for.
struct UserEventInventoryEntity : PlayerRow<UserEventInventoryEntity> {
    static constexpr auto table = "user_event_inventory";
    Long userEventId{this, "user_event_id"};
    Int subno{this, "subno"};
    Long userId{this, "user_id"};
    Flag barter{this, "barter"};
    Int inventoryId{this, "inventory_id"};
    Int inventoryForeignId{this, "inventory_foreign_id"};
    Int inventoryCountBefore{this, "inventory_count_before"};
    Int inventoryCountBehavior{this, "inventory_count_behavior"};  // the change, with its sign
    Int inventoryCountDiscarded{this, "inventory_count_discarded"};
    Int inventoryCountAfter{this, "inventory_count_after"};
    Int discardedBarterInventoryId{this, "discarded_barter_inventory_id"};
    Int discardedBarterInventoryCount{this, "discarded_barter_inventory_count"};
    // Not part of the line: a line sent again with another text is still the same line.
    String comment{this, "comment", Unlisted};
};

// The histories have the newest first.
struct UserEventHolder : Holder<UserEventEntity> {
    Rows<UserEventEntity> GetHistoryBall() const;
    Rows<UserEventEntity> GetHistoryMedal() const;
};

struct UserEventInventoryHolder : Holder<UserEventInventoryEntity> {
    Rows<UserEventInventoryEntity> GetHistory() const;
};

namespace APIData {
extern UserEventHolder userEventHolder;
extern UserEventInventoryHolder userEventInventoryHolder;
}  // namespace APIData

}  // namespace Zd::API
