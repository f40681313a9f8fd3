/*
 * Defines the event holders and turns the log into histories for balls, medals and item lines.
 */
#include "API/Player/EventTables.h"

namespace Zd::API {

UserEventHolder APIData::userEventHolder;
UserEventInventoryHolder APIData::userEventInventoryHolder;

Rows<UserEventEntity> UserEventHolder::GetHistoryBall() const {
    // Each kind is tested by itself and not their sum, so an event with 5 free and -5 paid balls
    // is still listed.
    const auto movesBalls = [](const UserEventEntity& event) { return event.ball_free != 0 || event.ball_paid != 0; };
    return SortedBy(Where(movesBalls), &UserEventEntity::id, Order::Descending);
}

Rows<UserEventEntity> UserEventHolder::GetHistoryMedal() const {
    const auto movesMedals = [](const UserEventEntity& event) { return event.medal != 0; };
    return SortedBy(Where(movesMedals), &UserEventEntity::id, Order::Descending);
}

Rows<UserEventInventoryEntity> UserEventInventoryHolder::GetHistory() const {
    // Item lines have no id column of their own, so their creation time gives the order.
    return SortedBy(all.entities, &UserEventInventoryEntity::created, Order::Descending);
}

}  // namespace Zd::API
