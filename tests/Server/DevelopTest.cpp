/*
 * Drives the develop_ endpoints, first for who may call them and then for what extreme numbers
 * leave behind. The fixture starts a server without the develop switch, so each test calls
 * Launch(true) when it needs them. The names in needingLogin are shared: one test sends them
 * without a session, the other with absurd figures. Both go through Send, which adds the player's
 * id and tokens.
 */
#include "Runtime/Strings.h"
#include "Server/ServerTest.h"

namespace Server::Tests {
namespace {

using ServerDevelop = ServerTest;

const auto needingLogin = Runtime::Split(
    "ad_bonus_reset friend_daily_task_reset friend_follow_make friend_follower_make friend_reset friend_update "
    "gacha_ad_reset login_bonus_reset login_bonus_today_reset login_today_reset mission_group_mission_clear "
    "mission_group_mission_reset ufo_bonus_daily_reset user_ad_bonus_reset user_cosplay_full user_cosplay_level "
    "user_exp user_gacha_ad_reset user_gacha_once_daily_reset user_inventory user_inventory_add user_level "
    "user_login_reset user_max_distance user_max_score user_mission_group_mission_clear "
    "user_mission_group_mission_reset user_play_count user_present_send user_run_class user_run_end_count "
    "user_run_ranking user_run_ranking_fix user_run_ranking_fix_reset user_run_ranking_reset user_supporter_full "
    "user_supporter_level user_treasure_extra_clear user_treasure_reset user_treasure_total_clear user_ufo "
    "user_token_reset",
    " ");

TEST_F(ServerDevelop, NeedsTheSwitchAndASession) {
    const Row level{{"level", 7}};
    EXPECT_EQ(Send("develop_user_level", level).status, 404);
    // Launch builds a new server on the same data folder. The identity and session stay in the
    // fixture, so the next request also needs the session to outlive the restart.
    Launch(true);
    EXPECT_EQ(Send("develop_user_level", level).Rows("users")[0]["level"], 7);

    // Send still adds the session_token field, now empty, and the id and token stay right. A
    // refusal can therefore only come from the session.
    session.clear();
    for (const auto& name : needingLogin) EXPECT_TRUE(Send("develop_" + name, level).IsRefused()) << name;
    EXPECT_EQ(Send("develop_http_status", {{"status", 410}}).status, 410);
    EXPECT_EQ(Send("develop_exception").status, 500);
    EXPECT_THAT(Send("develop_message").Events(), testing::ElementsAre("message"));
}

TEST_F(ServerDevelop, ExtremeNumbersLeaveAPlayerWhoCanStillPlay) {
    Launch(true);
    // One player takes the four numbers in turn, so the damage adds up. The braced list needs a
    // single element type, hence Number around 0 and 1.
    for (const Number number : {Number{0}, Number{1}, INT64_MAX, INT64_MIN}) {
        Row fields{{"inventory_id", 4}, {"cosplay_id", 1000}, {"ufo_id", 1}, {"follow", true}, {"present_send", true}};
        for (const char* key : {"level",
                                "count",
                                "subno",
                                "no",
                                "ranking",
                                "run_ranking_id",
                                "run_class_id",
                                "total_exp",
                                "inventory_count",
                                "inventory_count_add",
                                "friend_user_id",
                                "max_score",
                                "max_distance",
                                "run_end_count",
                                "active_start_second",
                                "active_interval_second",
                                "score",
                                "distance",
                                "munchel_gold_count",
                                "treasure_item_count"}) {
            fields.Set(key, number);
        }
        // Only the status counts here. A refusal is a 200 as well, so an endpoint may reject a
        // number but must not fail on it.
        for (const auto& name : needingLogin) EXPECT_EQ(Send("develop_" + name, fields).status, 200) << name << number;
        Login();
        // The same extreme fields serve as the run's counters, and FinishRun then sets the play id
        // and run_end itself.
        EXPECT_FALSE(FinishRun(StartRun(), fields).IsRefused()) << number;
        EXPECT_FALSE(Send("top").IsRefused()) << number;
    }
}

}  // namespace
}  // namespace Server::Tests
