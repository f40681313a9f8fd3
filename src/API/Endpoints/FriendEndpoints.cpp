/*
 * Registers the friend and ranking endpoints and ties the list names of their answers to row
 * members. Base constructors run first, so a derived answer adds its lists after the inherited
 * ones.
 */
#include "API/Endpoints/FriendEndpoints.h"

#include "API/Request/EndpointRegistry.h"

namespace Zd::API {

const RegisterEndpoints<APIFriend, APIFriendFollow, APIFriendPresent, APIFriendSearch, APIRanking, APITop> registered;

ValuesWithFriends::ValuesWithFriends(std::string_view family) : ValuesWithLists(family) {
    AddList("friends", friends);
    AddList("friend_send_presents", sendPresents);
}

// Fixes the family as "Friend", so the answers to both APIFriend and APIFriendFollow use it.
ValuesWithRecommends::ValuesWithRecommends() : ValuesWithFriends("Friend") {
    AddList("friend_recommends", friendRecommends);
}

APIResponseValuesFriendSearch::APIResponseValuesFriendSearch() : ValuesWithLists("FriendSearch") {
    AddList("friend_search_friends", searchFriends);
}

APIResponseValuesRanking::APIResponseValuesRanking() : ValuesWithFriends("Ranking") {
    AddList("tops", tops);
    AddList("borders", borders);
}

APIResponseValuesTop::APIResponseValuesTop() : ValuesWithLists("Friend") {
    AddList("friend_notices", friendNotices);
}

}  // namespace Zd::API
