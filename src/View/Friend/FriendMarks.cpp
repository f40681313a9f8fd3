/*
 * Picks one of two tags from the follow and follower flags, or a fixed one for the user's own
 * profile.
 */
#include "View/Friend/FriendMarks.h"

namespace Zd::View {

REGISTER_COMPONENT(FriendMarks);

void FriendMarks::Show(const Row<FriendUserFollowEntity>& player) const {
    const bool follow = player && player->follow;
    const bool follower = player && player->follower;
    markFriend->SetActive(follow && follower);
    textFriend->SetText("ともだち");
    // Unequal flags mean a one-sided relation; equal ones hide this tag.
    markFollow->SetActive(follow != follower);
    textFollow->SetText(follow ? "フォロー" : "フォロワー");
}

void FriendMarks::ShowOwn() const {
    markFriend->SetActive(true);
    textFriend->SetText("あなた");
    markFollow->SetActive(false);
}

}  // namespace Zd::View
