#pragma once

// The dialogs round following: the question, its result, and the players that a search has found.

#include "API/Endpoints/FriendEndpoints.h"
#include "Common/Prelude.h"

namespace Zd::View {

using FollowType = APIFriendFollow::EnumFollowType;
using FollowResultType = APIResponseValuesFriendFollow::EnumFollowResultType;

// Asks, and on OK makes the change. Only a follow is followed by its result.
struct ModalFriendFollowForm {
    static constexpr auto layout = "ModalFriendFollow";
    Row<FriendUserFollowEntity> friend_;
    FollowType followType = FollowType::follow;
};

struct ModalFriendFollowResultForm {
    static constexpr auto layout = "ModalFriendFollowResult";
    std::string name;
    FollowResultType followResultType = FollowResultType::success;
};

struct ModalFriendSearchForm {
    static constexpr auto layout = "ModalFriendSearch";
    Rows<FriendUserFollowEntity> friends;
};

// Has the server change a relation. The caller hands the answer's lists to the friend cache.
Task<Row<APIResponseValuesFriendFollow>> RequestFollow(int friendUserId, FollowType followType);

}  // namespace Zd::View
