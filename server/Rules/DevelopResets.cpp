// The develop endpoints that undo daily limits and logins, and those that steer the friend lists.

#include "server/Rules/Friends.h"
#include "server/Rules/Rivals.h"

namespace Server {
namespace {

void ResetAdBonus(Call& call) {
    call.Account().Set("ad_bonus_today_count", 0);
}

void ResetGachaAd(Call& call) {
    call.Account().Erase("last_gacha_ad");
}

// The same day's bonus comes again.
void ResetTodaysLoginBonus(Call& call) {
    if (!call.player["user_login_bonuss"].empty()) call.player.Notes().Add("login_bonus_no", -1);
    call.player["user_login_bonuss"].clear();
}

void ResetLoginBonus(Call& call) {
    call.player["user_login_bonuss"].clear();
    call.player.Notes().Erase("login_bonus_no");
}

// As if a new day had come, so the login bonus moves on.
void ResetTodaysLogin(Call& call) {
    call.player["user_login_bonuss"].clear();
    call.player.Notes().Erase("friend_day");
    call.Account().Erase("last_news_showed");
}

// As if the player had never logged in: the terms and the announcements come again too.
void ResetLogin(Call& call) {
    ResetTodaysLogin(call);
    ResetLoginBonus(call);
    for (const char* key : {"last_logined", "last_showd_run_ranking_id", "terms_tos_version", "terms_pp_version"}) {
        call.Account().Erase(key);
    }
}

// The answer has no place for a new token, so only the session ends; a new login token would lock the player out.
void ResetToken(Call& call) {
    call.player.Notes().Erase("session_hash");
}

Rule MakeRelation(const char* relation) {
    return [relation](Call& call) { SetRelation(call, call.request.Int("friend_user_id"), relation, true); };
}

void ResetFriendTasks(Call& call) {
    if (call.request.Flag("present_send")) call.player["friend_send_presents"].clear();
    if (call.request.Flag("present_receive")) call.player.Notes().Erase("friend_day");
}

void ResetFriends(Call& call) {
    for (Row& relation : call.player["relations"]) relation.Set("follow", false);
    if (call.request.Flag("follower")) call.player["relations"].clear();
}

// Fills each flagged part up to its limit.
void FillFriends(Call& call) {
    for (const std::string relation : {"follow", "follower"}) {
        const Number limit = call.catalogue.Config(("friend_" + relation + "_max_count").c_str());
        for (const Row& rival : call.request.Flag(relation) ? Rivals(call) : Table()) {
            if (call.player["relations"].Where({{relation, true}}).Size() >= limit) break;
            call.Own("relations", {{"friend_user_id", rival.Int("friend_user_id")}}).Set(relation, true);
        }
    }
    if (call.request.Flag("present_send")) SendFriendPresents(call, 0);
    if (call.request.Flag("present_received")) call.player.Notes().Erase("friend_day");
}

const Endpoints endpoints{
    {"develop_ad_bonus_reset", ResetAdBonus},
    {"develop_user_ad_bonus_reset", ResetAdBonus},
    {"develop_gacha_ad_reset", ResetGachaAd},
    {"develop_user_gacha_ad_reset", ResetGachaAd},
    {"develop_user_gacha_once_daily_reset", [](Call& call) { call.player["user_gacha_once_dailys"].clear(); }},
    {"develop_ufo_bonus_daily_reset", [](Call& call) { call.player.Notes().Erase("ufo_bonuses_today"); }},

    {"develop_login_bonus_reset", ResetLoginBonus},
    {"develop_login_bonus_today_reset", ResetTodaysLoginBonus},
    {"develop_login_today_reset", ResetTodaysLogin},
    {"develop_user_login_reset", ResetLogin},
    {"develop_user_token_reset", ResetToken},

    {"develop_friend_daily_task_reset", ResetFriendTasks},
    {"develop_friend_follow_make", MakeRelation("follow")},
    {"develop_friend_follower_make", MakeRelation("follower")},
    {"develop_friend_reset", ResetFriends},
    {"develop_friend_update", FillFriends},
};

}  // namespace
}  // namespace Server
