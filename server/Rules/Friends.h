#pragma once

// Following the invented players, and the daily presents between them and the player.

#include "server/Rules/Call.h"

namespace Server {

void MeetFirstFollowers(Call& call);

// Turns "follow" or "follower" on or off for one invented player.
void SetRelation(Call& call, Number friendUserId, const std::string& relation, bool isOn);

// The values "friends" and "friend_send_presents".
Row FriendLists(Call& call);

// Sends today's present to one followed player, or with 0 to as many as the limit allows. Returns how many went.
Number SendFriendPresents(Call& call, Number friendUserId);

// Lets the followers send today's medals, and hands over the notices that are waiting.
Table TakeFriendNotices(Call& call);

// Leaves a notice if the player's best score has just passed that of somebody followed.
void NoticePassedFriends(Call& call, Number before, Number after);

}  // namespace Server
