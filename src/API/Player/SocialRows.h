/*
 * Describes other players as four kinds of row: ranking places, follow relations, notices and
 * presents between friends. They derive from `MasterRow` rather than `PlayerRow`, although they
 * concern users. Names, levels and scores are copied into the rows, so a list can be shown without
 * looking up the other player.
 */
#pragma once

// Other players, as the ranking and friend answers list them among their values. No table holds these rows.

#include "API/Master/ItemTables.h"

namespace Zd::API {

struct RankingUserRunRankingEntity : MasterRow<RankingUserRunRankingEntity> {
    static constexpr auto table = "ranking_user_run_ranking";
    Int runRankingId{this, "run_ranking_id", Key};
    Int runClassId{this, "run_class_id", Key};
    // Part of the key where `ranking` is not, so players who share a ranking still have rows of
    // their own.
    Long number{this, "number", Key};
    Long ranking{this, "ranking"};  // 0 is unranked
    Long hiscore{this, "hiscore"};
    Long userId{this, "user_id"};
    String userName{this, "user_name"};
    Int cosplayId{this, "cosplay_id"};
    Int countSameRanking{this, "count_same_ranking"};
};

// One row covers both directions between two users: `follow` for the player's side and `follower`
// for the other's, each with the time it last changed.
struct FriendUserFollowEntity : MasterRow<FriendUserFollowEntity> {
    static constexpr auto table = "friend_user_follow";
    NAMED_MEMBER_ENUM(MaxScoreNoticeEnum, Styed, Updated);

    Int userId{this, "user_id", Key};
    Int friendUserId{this, "friend_user_id", Key};
    Flag follow{this, "follow"};  // the player follows them
    Timestamp followUpdated{this, "follow_updated"};
    Flag follower{this, "follower"};
    Timestamp followerUpdated{this, "follower_updated"};
    String name{this, "name"};
    Int level{this, "level", 1};
    Int runClassId{this, "run_class_id"};
    Int maxScore{this, "max_score"};
    // `IsMaxScoreUpdated` goes by this time and does not read `maxScoreNotice`.
    Timestamp maxScoreUpdated{this, "max_score_updated"};
    Choice<MaxScoreNoticeEnum> maxScoreNotice{this, "max_score_notice"};
    Int maxDistance{this, "max_distance"};
    Timestamp lastLogined{this, "last_logined"};
    Timestamp lastPresentSend{this, "last_present_send"};
    Int cosplayId{this, "cosplay_id"};
    Int supporterId1{this, "supporter_id_1"};
    Int supporterId2{this, "supporter_id_2"};
    Int supporterId3{this, "supporter_id_3"};

    // Takes both directions; following someone who does not follow back is not a friendship.
    bool IsFriend() const { return follow && follower; }
    // Whether a followed player has raised their best score lately.
    bool IsMaxScoreUpdated() const;
};

// One shape serves every type of notice, so `noticeType` has to be read before `param1` and
// `param2` mean anything.
struct FriendUserFollowNoticeEntity : MasterRow<FriendUserFollowNoticeEntity> {
    static constexpr auto table = "friend_user_follow_notice";
    NAMED_MEMBER_ENUM(NoticeTypeEnum, UpdateScore, OverrideScore, Present);
    // Expired is a state apart from Noticed, so testing for one of them does not cover the other.
    NAMED_MEMBER_ENUM(NoticedEnum, None, Noticed, Expired);

    Int id{this, "id", Key};
    Int userId{this, "user_id"};
    Int friendUserId{this, "friend_user_id"};
    Choice<NoticeTypeEnum> noticeType{this, "notice_type"};
    Choice<NoticedEnum> noticed{this, "noticed"};
    String friendName{this, "friend_name"};
    Int param1{this, "param1"};  // of a present: how many sent one
    Int param2{this, "param2"};  // and how many medals that makes
};

// A present is identified by `id` alone. The user columns and the day are ordinary columns, so the
// key does not stop two rows from having the same sender and day.
struct FriendUserFollowPresentEntity : WithItem<MasterRow<FriendUserFollowPresentEntity>> {
    static constexpr auto table = "friend_user_follow_present";
    NAMED_MEMBER_ENUM(ReceivedEnum, None, Received, Expired);

    Int id{this, "id", Key};
    Int userId{this, "user_id"};
    Int friendUserId{this, "friend_user_id"};
    Int sendUserId{this, "send_user_id"};  // to whom it was sent
    // The day only; the exact moment is in `presentSend`.
    Date yyyymmdd{this, "yyyymmdd"};
    Timestamp presentSend{this, "present_send"};
    Choice<ReceivedEnum> received{this, "received"};
};

}  // namespace Zd::API
