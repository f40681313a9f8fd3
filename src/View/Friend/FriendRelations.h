#pragma once

// Questions to the friend cache. Each lookup yields an empty row when the cache has none.

#include "Common/Prelude.h"
#include "Model/HomeData.h"

namespace Zd::View::FriendRelations {

using Friend = Row<FriendUserFollowEntity>;

Friend Find(std::int64_t userId);
// The cache's row of that player, which knows the relation as it is now, or else the given one.
Friend Latest(const Friend& player);

// Those with that flag (`follow` or `follower`), best score first.
Rows<FriendUserFollowEntity> With(Flag FriendUserFollowEntity::* relation);

Row<FriendUserFollowPresentEntity> PresentSentTo(std::int64_t userId);
// Whether the daily limit has room, and a followed player has had no present today.
bool IsSendPresent();

}  // namespace Zd::View::FriendRelations
