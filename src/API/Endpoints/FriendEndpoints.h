#pragma once

// The endpoints that answer with lists of other players.

#include "API/Player/SocialRows.h"
#include "API/Request/APIBase.h"
#include "API/Response/ValuesWithLists.h"

namespace Zd::API {

// The two lists that the screens hand on to the friend cache.
struct ValuesWithFriends : ValuesWithLists {
    explicit ValuesWithFriends(std::string_view family);

    Rows<FriendUserFollowEntity> friends;
    Rows<FriendUserFollowPresentEntity> sendPresents;
};

struct ValuesWithRecommends : ValuesWithFriends {
    ValuesWithRecommends();

    Rows<FriendUserFollowEntity> friendRecommends;
};

struct APIResponseValuesFriend : ValuesWithRecommends {
    Int maxFriendFollowCount{this, "max_friend_follow_count"};
    Int maxFriendFollowerCount{this, "max_friend_follower_count"};
    Int maxFriendPresentSendCount{this, "max_friend_present_send_count"};
};

struct APIFriend : AbstractAPIBaseLogin<"friend", APIResponseValuesFriend> {};

struct APIResponseValuesFriendFollow : ValuesWithRecommends {
    // The failures are the player's own limit and the other player's.
    NAMED_MEMBER_ENUM(EnumFollowResultType, success, follow_failuer, follower_failuer);

    StrictChoice<EnumFollowResultType> followResultType{this, "follow_result_type"};
};

struct APIFriendFollow : AbstractAPIBaseLogin<"friend_follow", APIResponseValuesFriendFollow> {
    NAMED_MEMBER_ENUM(EnumFollowType, follow, follow_release, follower_release);

    Long friendUserId{this, "friend_user_id"};
    Choice<EnumFollowType> followType{this, "follow_type"};
};

struct APIResponseValuesFriendPresent : ValuesWithFriends {
    APIResponseValuesFriendPresent() : ValuesWithFriends("FriendPresent") {}

    Int sendCount{this, "send_count"};
};

struct APIFriendPresent : AbstractAPIBaseLogin<"friend_present", APIResponseValuesFriendPresent> {
    // 0 sends to every friend.
    Long friendUserId{this, "friend_user_id"};
    // Whether the answer should bring the lists back.
    Flag isNeedFriends{this, "is_need_friends"};
};

struct APIResponseValuesFriendSearch : ValuesWithLists {
    APIResponseValuesFriendSearch();

    Int resultCount{this, "result_count"};
    Rows<FriendUserFollowEntity> searchFriends;
};

// By name or by id.
struct APIFriendSearch : AbstractAPIBaseLogin<"friend_search", APIResponseValuesFriendSearch> {
    String searchWord{this, "search_word"};
    Long friendUserId{this, "friend_user_id"};
};

struct APIResponseValuesRanking : ValuesWithFriends {
    APIResponseValuesRanking();

    Long ranking{this, "ranking"};
    Long hiscore{this, "hiscore"};
    Int cosplayId{this, "cosplay_id"};
    String userName{this, "user_name"};
    // By run class id.
    std::map<int, Rows<RankingUserRunRankingEntity>> tops;
    std::map<int, Rows<RankingUserRunRankingEntity>> borders;
};

struct APIRanking : AbstractAPIBaseLogin<"ranking", APIResponseValuesRanking> {
    Int runRankingId{this, "run_ranking_id"};
};

struct APIResponseValuesTop : ValuesWithLists {
    APIResponseValuesTop();

    Int friendNoticeCount{this, "friend_notice_count"};
    Rows<FriendUserFollowNoticeEntity> friendNotices;
};

// Refreshes the home screen.
struct APITop : AbstractAPIBaseLogin<"top", APIResponseValuesTop> {};

}  // namespace Zd::API
