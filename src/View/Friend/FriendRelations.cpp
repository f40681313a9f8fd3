/*
 * Answers who is related to the user and who still awaits a present, reading HomeData on each call
 * and keeping no state here.
 */
#include "View/Friend/FriendRelations.h"

#include "API/Table/Holder.h"

namespace Zd::View::FriendRelations {
namespace {

using Model::HomeData;

// Linear search for the first row whose given column equals the id; a miss gives an empty row,
// which callers test as false.
template <class T>
Row<T> RowWith(const Rows<T>& rows, Int T::* column, std::int64_t userId) {
    const auto found = std::ranges::find(rows, userId, [&](const Row<T>& row) { return ((*row).*column).Get(); });
    return found == rows.end() ? Row<T>() : *found;
}

}  // namespace

Friend Find(std::int64_t userId) {
    return RowWith(HomeData::instance().friends(), &FriendUserFollowEntity::friendUserId, userId);
}

Friend Latest(const Friend& player) {
    const Friend cached = Find(player->friendUserId);
    return cached ? cached : player;
}

Rows<FriendUserFollowEntity> With(Flag FriendUserFollowEntity::* relation) {
    Rows<FriendUserFollowEntity> rows = HomeData::instance().friends();
    // Drops the rows whose flag is off, leaving the rest to be sorted.
    std::erase_if(rows, [&](const Friend& row) { return !((*row).*relation).Get(); });
    return SortedBy(std::move(rows), &FriendUserFollowEntity::maxScore, Order::Descending);
}

Row<FriendUserFollowPresentEntity> PresentSentTo(std::int64_t userId) {
    return RowWith(HomeData::instance().sendPresents(), &FriendUserFollowPresentEntity::sendUserId, userId);
}

bool IsSendPresent() {
    const auto awaitsPresent = [](const Friend& row) {
        // Id 0 names no single player, so such a row never counts as waiting.
        return row->follow && row->friendUserId != 0 && !PresentSentTo(row->friendUserId);
    };
    HomeData& cache = HomeData::instance();
    // The limit is checked first, which spares the search through friends and presents once it is
    // reached.
    return cache.IsFiendSendPresentDaily() && std::ranges::any_of(cache.friends(), awaitsPresent);
}

}  // namespace Zd::View::FriendRelations
