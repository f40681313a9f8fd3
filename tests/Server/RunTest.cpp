/*
 * Plays runs through to their settlement and checks what they pay, count towards and cost.
 * StartRun gives the play id, run_save stores a snapshot or, through FinishRun, ends the run, and
 * Figure reads what the player has afterwards. Several tests then move the clock past the end of a
 * day or period to see totals reset, prizes arrive or a class change. The order of runs matters,
 * since missions, treasures and revivals build on earlier ones.
 */
#include "Server/ServerTest.h"

namespace Server::Tests {
namespace {

using namespace testing;
using ServerRun = ServerTest;

TEST_F(ServerRun, SettlesOnce) {
    Do("set medal 0");
    const Number play = StartRun();
    const Row counters{{"score", 6000},
                       {"score_subtotal", 5900},
                       {"distance", 850},
                       {"munchel_normal_count", 90},
                       {"munchel_gold_count", 10},
                       {"treasure_item_count", 3},
                       {"skill_2_skill_id", 18},
                       {"skill_2_run_trigger_param", 10},
                       {"skill_2_count", 85}};
    const Said said = FinishRun(play, counters);
    const Row values = said.map["values"];
    EXPECT_EQ(values.Columns().size(), 99U);
    // Some values follow from the counters: the level bonus is 6000 - 5900 = 100, and 85 uses of
    // the skill score 425, 5 for each.
    const Row expected{{"exp", 85},
                       {"after_user_level", 3},
                       {"user_levelup_take_medal", 105},
                       {"medal", 50},
                       {"level_bonus_score", 100},
                       {"after_hiscore", 6000},
                       {"clear_mission_group_mission_subno", 1},
                       {"cosplay_skill_1_count", 85},
                       {"cosplay_skill_1_score", 425},
                       {"treasure_event_daily_nos", Json{1, 2}},
                       {"treasure_event_total_nos", Json::array({1})}};
    for (const auto& [key, value] : expected.Columns()) EXPECT_EQ(values.Value(key), value) << key;
    EXPECT_EQ(said.Rows("user_mission_group_missions").size(), 2U);

    // A late snapshot must not reopen a settled run. The repeated end then gets the first answer
    // again, and the medals stay at 50 + 105 = 155.
    Send("run_save", {{"user_run_play_id", play}, {"run_end", false}, {"score", 1}});
    EXPECT_EQ(FinishRun(play, counters).map["values"], said.map["values"]);
    EXPECT_EQ(Figure("get medal"), 155);
    // Login settles a run left open and reports it as run-save, so no events means nothing was
    // left to settle.
    EXPECT_THAT(Login().Events(), IsEmpty());
    EXPECT_THAT(Send("top").Events(), UnorderedElementsAre("next-mission", "run-class-up"));
}

TEST_F(ServerRun, AnAbandonedSnapshotIsSettledAtLoginAndItsRewardTakenOnceWithinTheCap) {
    // The run pays 50, which makes 4970, and the reward is cut to 30 so that the day ends at 5000.
    Do("set daily_run_medal 4920");
    Send("run_save", {{"user_run_play_id", StartRun()}, {"run_end", false}, {"munchel_normal_count", 100}});
    EXPECT_EQ(Login().Event("run-save").Int("medal"), 50);
    // A second login finds the snapshot already settled.
    EXPECT_THAT(Login().Events(), IsEmpty());
    // The request names no run with its 0, yet gets the reward of the run just settled, and only
    // once.
    EXPECT_EQ(Send("run_result_reward", {{"user_run_play_id", 0}}).Value("take_medal"), 30);
    EXPECT_TRUE(Send("run_result_reward", {{"user_run_play_id", 0}}).IsRefused());
    Do("clock 20250306000000");
    EXPECT_EQ(Figure("get daily_run_medal"), 0);
}

TEST_F(ServerRun, RevivalsAreCountedAndPricedByKind) {
    Do("set ball 100");
    // Starting the second run drops the first, which can then no longer be revived.
    const Number dropped = StartRun();
    const Number play = StartRun();
    struct Case {
        Number play;
        const char* type;
        int count;
        bool isRefused;
        int balls;
    };
    // The count must be the next one due, so 2 is refused before 1. One ad is accepted, and the
    // second is refused even with the right count. Balls then pay 10 and 20, taking 100 to 90 and
    // 70, and the fourth revival is refused although 70 balls are left.
    for (const Case& step : {Case{dropped, "ad", 1, true, 100},
                             {play, "ad", 2, true, 100},
                             {play, "ad", 1, false, 100},
                             {play, "ad", 2, true, 100},
                             {play, "ball", 2, false, 90},
                             {play, "ball", 3, false, 70},
                             {play, "ball", 4, true, 70}}) {
        const Said said = Send("run_restart", {{"user_run_play_id", step.play},
                                               {"consume_type", step.type},
                                               {"restart_count", step.count},
                                               {"develop_disable_check_count", true}});
        // The request asks for the count check to be turned off, and the expected refusals show
        // that it stays on.
        EXPECT_EQ(said.IsRefused(), step.isRefused) << step.type << step.count;
        EXPECT_EQ(Figure("get ball"), step.balls);
    }
}

TEST_F(ServerRun, ABoosterIsExchangedMoreCheaplyAndUsedUpByTheStart) {
    Do("set ball 100");
    const Row pull{{"booster_gacha_id", 1}, {"consume_type", "single"}};
    // The two pulls cost 15 together, and the second, an exchange, is the cheaper. Its booster is
    // the one that counts from then on.
    Send("booster_gacha_pull", pull);
    const Json booster = Send("booster_gacha_pull", pull).Value("booster_id");
    EXPECT_EQ(Figure("get ball"), 85);
    EXPECT_EQ(Send("run_init").Value("booster_id"), booster);
    // The start hands out the booster and uses it up, so the next run_init reports 0.
    EXPECT_EQ(Send("run_start").Value("booster_id"), booster);
    EXPECT_EQ(Send("run_init").Value("booster_id"), 0);
}

TEST_F(ServerRun, OnlyRunningTotalsCarryOverAndANewPeriodStartsAfresh) {
    // Reads the progress of the mission that is still open, and cleared ones are passed over.
    const auto progress = [this] {
        return Figure("get user_mission_group_missions progress_count mission_clear=false");
    };
    FinishRun(StartRun(), {{"distance", 150}});
    // A distance of 150 leaves no progress behind, so this mission has to be met within a single
    // run.
    EXPECT_EQ(progress(), 0);
    FinishRun(StartRun(), {{"distance", 200}, {"jump_count", 9}});
    FinishRun(StartRun(), {{"jump_count", 4}, {"treasure_item_count", 80}});
    // The 9 jumps came in the run that cleared the previous mission and do not count for this one:
    // the total is 4, not 13.
    EXPECT_EQ(progress(), 4);
    EXPECT_THAT(Send("top").Events(), Contains("treasure-event-extra-start"));
    // The 27 items reach extra number 2 and leave an extra_item_count of 2, not 27.
    EXPECT_EQ(FinishRun(StartRun(), {{"treasure_item_count", 27}}).Value("treasure_event_extra_no"), 2);
    EXPECT_EQ(Figure("get user_treasure_events extra_item_count"), 2);

    Do("clock 20250324000000");
    EXPECT_THAT(Send("top").Events(), IsSupersetOf({"next-mission", "treasure-event-start"}));
    // The new period drops the earlier mission rows and leaves a single fresh one.
    EXPECT_EQ(Figure("count user_mission_group_missions"), 1);
    EXPECT_EQ(Figure("get user_treasure_events total_item_count"), 0);
}

TEST_F(ServerRun, ARankingPeriodEndsInPrizesAndPerhapsALowerClass) {
    Do("set run_class_id 2");
    Do("config run_ranking_top_user_count 100");
    FinishRun(StartRun(), {{"score", 100}});
    const Said ranking = Send("ranking", {{"run_ranking_id", Figure("get last_showd_run_ranking_id")}});
    // The player's 100 points are expected in the last place of the class 2 list.
    const Row last = ranking.Value("tops").at("#2").back();
    EXPECT_TRUE(last.Matches({{"user_id", Figure("get id")}, {"hiscore", 100}, {"ranking", ranking.Value("ranking")}}));
    EXPECT_EQ(ranking.Value("borders").at("#5")[0]["ranking"], 1);
    EXPECT_EQ(ranking.Value("borders").at("#5").size(), 4);

    // One second before the period ends, no result may show. The presents are counted here so that
    // the next second alone accounts for the prizes.
    Do("clock 20250309235959");
    EXPECT_THAT(Send("top").Events(), Not(Contains("run-ranking-result")));
    const Number presents = Figure("count user_presents");
    Do("clock +1");
    // No request has been sent since the clock moved, so the prizes must not wait for the player
    // to call.
    EXPECT_GT(Figure("count user_presents"), presents);
    const Said top = Send("top");
    EXPECT_EQ(top.Event("run-ranking-result").Int("ranking"), last.Int("ranking"));
    EXPECT_EQ(top.Event("run-class-down").Int("run_class_id"), 1);
    EXPECT_EQ(top.Event("run-ranking-start").Int("run_class_id"), 1);
}

}  // namespace
}  // namespace Server::Tests
