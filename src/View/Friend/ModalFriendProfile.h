#pragma once

// A player's profile: that of `friend_`, or else the player's own.

#include "API/Player/AccountTable.h"
#include "API/Player/SocialRows.h"
#include "Common/Prelude.h"

namespace Zd::View {

struct ModalFriendProfileForm {
    static constexpr auto layout = "ModalFriendProfile";
    Row<FriendUserFollowEntity> friend_;
};

}  // namespace Zd::View
