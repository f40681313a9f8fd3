/*
 * Joins the table from Rivals with the player's own "relations" rows, and answers the friend
 * endpoints from that join. Everybody builds the joined table afresh on each call, and the lists,
 * the search and the daily steps filter it, so a change made through SetRelation shows only in a
 * table built afterwards. Presents that went out are rows of "friend_send_presents", which also
 * serve as the count for the limit. Notices gather in "friend_notices" until TakeFriendNotices
 * hands them over and empties the table.
 */
#include "server/Rules/Friends.h"

#include "Runtime/Strings.h"
#include "server/Rules/Items.h"
#include "server/Rules/Rivals.h"

namespace Server {
namespace {

// MeetFirstFollowers gives these the ids from 1 upwards, so the rivals need ids that start at 1.
constexpr Number firstFollowers = 3;
constexpr std::size_t recommendedCount = 10;

// Every invented player, with the player's relation to each.
Table Everybody(Call& call) {
    Table rivals = Rivals(call);
    for (Row& rival : rivals) {
        // The columns of the relation are laid over those of the rival. A rival without a relation
        // row stays as Rivals gave it.
        if (const Row* relation = call.player["relations"].Find({{"friend_user_id", rival.Int("friend_user_id")}})) {
            rival.Set(*relation);
        }
    }
    return rivals;
}

Table Followed(Call& call) {
    // The result is a copy, so callers can write to "relations" while they loop over it.
    return Everybody(call).Where({{"follow", true}});
}

Item FriendPresent(const Call& call, Number senders) {
    // Three senders at 5 medals each make one item of 15 medals, with no foreign id.
    return {Kind::Medal, 0, senders * call.catalogue.Settings().Int("friend_present_medals")};
}

void AnswerWithLists(Call& call, const Row& values) {
    Table recommended = Everybody(call).Where({{"follow", false}, {"follower", false}});
    // The minimum matters because resize would pad a shorter table with empty rows: 4 candidates
    // stay 4, and 25 become 10.
    recommended.resize(std::min(recommended.size(), recommendedCount));
    call.answer.values = FriendLists(call);
    call.answer.values->Set("friend_recommends", recommended);
    // Set last, after the lists.
    call.answer.values->Set(values);
}

void List(Call& call) {
    // The answer is not kept for a retry, so a repeated request builds the lists anew.
    call.isReplayable = false;
    AnswerWithLists(call,
                    {{"max_friend_follow_count", call.catalogue.Config("friend_follow_max_count")},
                     {"max_friend_follower_count", call.catalogue.Config("friend_follower_max_count")},
                     {"max_friend_present_send_count", call.catalogue.Config("friend_send_present_count_max_daily")}});
}

std::string FollowResult(Call& call, Number friendUserId) {
    // The count is taken before the new follow. With a limit of 50, the player who follows 49 may
    // add one, and the player who follows 50 may not.
    if (Followed(call).Size() >= call.catalogue.Config("friend_follow_max_count")) return "follow_failuer";
    const Table rivals = Rivals(call);
    for (const Json& name : call.catalogue.Settings().Value("popular_names")) {
        // Nobody whose name is in "popular_names" can be followed. Id and name must match in the
        // same row.
        if (rivals.Find({{"friend_user_id", friendUserId}, {"name", name}})) return "follower_failuer";
    }
    return "success";
}

void Follow(Call& call) {
    const Number id = call.request.Int("friend_user_id");
    const std::string type = call.request.Text("follow_type");
    // An unknown type must stop here, because the code below would treat it as "follow_release"
    // and switch "follow" off.
    Require(type == "follow" || type == "follow_release" || type == "follower_release");
    // Only a new follow can fail for a limit or a name; both releases go straight on.
    const std::string result = type == "follow" ? FollowResult(call, id) : "success";
    if (result == "success")
        SetRelation(call, id, type == "follower_release" ? "follower" : "follow", type == "follow");
    AnswerWithLists(call, {{"follow_result_type", result}});
}

void Present(Call& call) {
    const Number sent = SendFriendPresents(call, call.request.Int("friend_user_id"));
    call.answer.values = FriendLists(call);
    call.answer.values->Set("send_count", sent);
    // The list of friends is dropped on demand, while the sent presents and the count stay in the
    // answer.
    if (!call.request.Flag("is_need_friends")) call.answer.values->Erase("friends");
}

// The word is an id or a part of a name.
void Search(Call& call) {
    const std::string word = call.request.Text("search_word");
    Table found = Everybody(call);
    found.remove_if([&](const Row& rival) {
        const Number id = rival.Int("friend_user_id");
        // With no word, the search looks for the one id in the request instead.
        if (word.empty()) return id != call.request.Int("friend_user_id");
        // An id must match as a whole, a name only in part. The word "12" finds player 12 but not
        // player 112, unless that name contains "12".
        return word != std::to_string(id) && !Runtime::Contains(rival.Text("name"), word);
    });
    call.isReplayable = false;
    call.answer.values = Row{{"result_count", found.size()}, {"friend_search_friends", found}};
}

const Endpoints endpoints{
    {"friend", List},
    {"friend_follow", Follow},
    {"friend_present", Present},
    {"friend_search", Search},
};

Row& LeaveNotice(Call& call, const char* type, const Row& about) {
    // Returns the stored row, so that the caller can add columns such as "param1" to it.
    return call.Record("friend_notices", {{"id", call.player.NextId()},
                                          {"notice_type", type},
                                          {"friend_user_id", about.Int("friend_user_id")},
                                          {"friend_name", about.Text("name")}});
}

void ReceiveFromFollowers(Call& call) {
    const Table followers = Everybody(call).Where({{"follower", true}});
    // With 5 followers and a daily limit of 3, three send. A limit of 0 ends the method without a
    // grant or a notice.
    const Number senders = std::min(followers.Size(), call.catalogue.Config("friend_received_present_count_max_daily"));
    if (senders <= 0) return;
    const Granted medals = Grant(call, FriendPresent(call, senders), {"ともだちからのプレゼント"});
    // A positive number of senders means that there is a first follower to name. The notice names
    // that one alone, with the number of senders and the medals that fitted under the player's
    // limit.
    LeaveNotice(call, "present", followers.front()).Set({{"param1", senders}, {"param2", medals.added}});
}

void NoticeNewBest(Call& call) {
    const Table followed = Followed(call);
    // The day number picks one followed player by remainder, so the choice stays the same all day
    // while the list does. Day 17 with 5 followed gives index 2, the third. The check for an empty
    // table also prevents a division by zero.
    if (!followed.empty())
        LeaveNotice(call, "update_score", *std::next(followed.begin(), call.Today() % followed.Size()));
}

}  // namespace

void MeetFirstFollowers(Call& call) {
    // With fewer than three rivals, all of them become followers, as SetRelation refuses an id
    // that Rivals does not have.
    const Number count = std::min(firstFollowers, Rivals(call).Size());
    for (Number id = 1; id <= count; ++id) SetRelation(call, id, "follower", true);
    // Writes today under the key that TakeFriendNotices checks before the daily presents and the
    // notice of a new best.
    call.player.Notes().Set("friend_day", call.Today());
}

void SetRelation(Call& call, Number friendUserId, const std::string& relation, bool isOn) {
    const Row key{{"friend_user_id", friendUserId}};
    // Checked before Own, so an unknown id leaves no relation behind.
    Require(Rivals(call).Find(key), "そのプレイヤーは見つかりません。");
    // The time goes into a column named after the relation, such as "follow_updated", and is set
    // when the relation ends as well as when it starts.
    call.Own("relations", key).Set({{relation, isOn}, {relation + "_updated", call.now}});
}

Row FriendLists(Call& call) {
    Table friends = Everybody(call);
    // Only rivals with neither relation go; one who merely follows the player stays in the list.
    friends.Remove({{"follow", false}, {"follower", false}});
    return {{"friends", friends}, {"friend_send_presents", call.player["friend_send_presents"]}};
}

Number SendFriendPresents(Call& call, Number friendUserId) {
    // A reference to the live table, which grows as the loop below adds rows. With a limit of 5
    // and 3 rows at the start, two more presents go and the method returns 2.
    Table& sent = call.player["friend_send_presents"];
    const Number before = sent.Size();
    for (const Row& followed : Followed(call)) {
        const Number id = followed.Int("friend_user_id");
        if (sent.Size() >= call.catalogue.Config("friend_send_present_count_max_daily")) break;
        // Passes over everybody but the requested player, if there is one, and those who already
        // have a present in the table. A second request therefore sends nothing twice.
        if ((friendUserId != 0 && id != friendUserId) || sent.Find({{"send_user_id", id}})) continue;
        call.Own("friend_send_presents", {{"send_user_id", id}}, FriendPresent(call, 1).Columns())
            .Set({{"id", call.player.NextId()},
                  {"friend_user_id", id},
                  {"yyyymmdd", call.Today()},
                  {"present_send", call.now}});
        call.Own("relations", {{"friend_user_id", id}}).Set("last_present_send", call.now);
    }
    return sent.Size() - before;
}

Table TakeFriendNotices(Call& call) {
    // The flag is tested first, so the day is not asked for while friends are switched off.
    if (call.catalogue.ConfigFlag("friend") && call.IsFirstFor("friend_day", call.Today())) {
        ReceiveFromFollowers(call);
        NoticeNewBest(call);
    }
    // Takes the whole table and leaves an empty one, so each notice is handed over once, including
    // those left by earlier calls.
    return std::exchange(call.player["friend_notices"], {});
}

void NoticePassedFriends(Call& call, Number before, Number after) {
    for (const Row& followed : Followed(call)) {
        const Number best = followed.Int("max_score");
        // The old score may equal the friend's best, but the new one must exceed it. Going from
        // 100 to 150 passes a best of 100 or 149, but not one of 150.
        if (before <= best && best < after) LeaveNotice(call, "override_score", followed);
    }
}

}  // namespace Server
