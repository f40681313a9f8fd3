#pragma once

// The present box, and what became of the presents that have left it.

#include "API/Master/ItemTables.h"
#include "API/Player/EventTables.h"

namespace Zd::API {

// The forms without `limitDay` take the configured number of days.
struct UserPresentEntity : WithItem<EventRow<UserPresentEntity>> {
    static constexpr auto table = "user_present";
    Long id{this, "id", Key};
    Timestamp inboxed{this, "inboxed"};

    // When it leaves the box.
    Runtime::DateTime OutOfDateTime(int limitDay) const { return created->AddDays(limitDay); }
    Runtime::DateTime OutOfDateTime() const;
    bool IsPublish(int limitDay) const { return OutOfDateTime(limitDay) > Common::Util::DateTimeNow(); }
    bool IsPublish() const { return OutOfDateTime() > Common::Util::DateTimeNow(); }
};

struct UserPresentHistoryEntity : WithItem<EventRow<UserPresentHistoryEntity>> {
    static constexpr auto table = "user_present_history";
    NAMED_MEMBER_ENUM(TreatStatusEnum, None, Received, Deleted);
    NAMED_MEMBER_ENUM(DeletedReasonEnum, None, Limit, Expire);

    Long userPresentId{this, "user_present_id", Key};
    String debug{this, "debug"};
    Timestamp inboxed{this, "inboxed"};
    Choice<TreatStatusEnum> treatStatus{this, "treat_status"};
    Timestamp treated{this, "treated"};
    Long receivedUserEventId{this, "received_user_event_id"};
    Timestamp received{this, "received"};
    Choice<DeletedReasonEnum> deletedReason{this, "deleted_reason"};
    Timestamp deleted{this, "deleted"};

    bool IsReceived() const { return treatStatus == TreatStatusEnum::Received; }
    // Neither looks at the reason.
    bool IsUnReceivedByLimit() const { return treatStatus == TreatStatusEnum::Deleted; }
    bool IsUnReceivedByOutOfDate() const { return IsUnReceivedByLimit(); }
};

struct UserPresentHolder : Holder<UserPresentEntity> {
    // The presents that are still in the box.
    Rows<UserPresentEntity> GetUserPresentEntities(int limitDay) const;
    Rows<UserPresentEntity> GetUserPresentEntities() const;
};

using UserPresentHistoryHolder = Holder<UserPresentHistoryEntity>;

namespace APIData {
extern UserPresentHolder userPresentHolder;
extern UserPresentHistoryHolder userPresentHistoryHolder;
}  // namespace APIData

}  // namespace Zd::API
