/*
 * Takes a play from start to settlement using two single rows: the open play and the last settled
 * one. Start fills the first, restarts and snapshots update it, and the final save moves its
 * outcome to the second. Because settling empties the open play, a repeated final save finds only
 * the stored result and answers with that. The advertisement reward is paid from the same settled
 * row, once.
 */
#include "server/Rules/Run.h"

#include "server/Rules/Booster.h"
#include "server/Rules/Items.h"
#include "server/Rules/Missions.h"

namespace Server {
namespace {

// Empty when no play is open.
Row& OpenPlay(Call& call) {
    return call.player.Single("open_play");
}

Row& SettledPlay(Call& call) {
    return call.player.Single("settled_play");
}

bool IsNamed(const Call& call, const Row& play) {
    return play.Matches({{"user_run_play_id", call.request.Int("user_run_play_id")}});
}

void Start(Call& call) {
    const Number id = call.player.NextId();
    Row play{{"user_run_play_id", id}, {"started", call.now}, {"booster_id", UseBooster(call, id)}};
    const Row* mission = CurrentMission(call);
    // The mission is fixed at the start, so the run counts toward it whatever is current at the
    // end. Zeros mean there was none.
    for (const char* key : {"mission_group_id", "mission_group_mission_subno", "mission_id"}) {
        play.Set(key, mission ? mission->Int(key) : 0);
    }
    OpenPlay(call) = play;
    call.Account().Add("run_start_count", 1);
    call.answer.values = play;
}

void Restart(Call& call) {
    Row& play = OpenPlay(call);
    const std::string type = call.request.Text("consume_type");
    // The type becomes part of a column name below, so other values are refused here.
    Require(IsNamed(call, play) && (type == "ad" || type == "ball"));
    const Number earlier = play.Int(type + "_restarts");
    // Numbers the restart being asked for, over both kinds: after one by advertisement and two by
    // balls it is 4.
    const Number count = play.Int("ad_restarts") + play.Int("ball_restarts") + 1;
    const auto prices = call.catalogue.RunSettingList("RestartOveluneUseNumber");

    if (!(call.develop && call.request.Flag("develop_disable_check_count"))) {
        Require(call.request.Int("restart_count") == count && count <= call.catalogue.RunSetting("RestartTotalCount"));
        Require(earlier < (type == "ad" ? call.catalogue.RunSetting("RestartVideoUseCount") : std::ssize(prices)));
    }
    // The price depends on earlier ball restarts only. Past the end of the list, which is
    // reachable only with the develop switch, the last price repeats.
    if (type == "ball")
        Pay(call, {Kind::Ball, 0, prices.at(std::min(earlier, std::ssize(prices) - 1))}, {"コンティニュー"});
    play.Add(type + "_restarts", 1);
    call.Account().Add("run_restart_count", 1);
}

// The client reads no answer to a snapshot, and it may arrive after the final save.
void KeepSnapshot(Call& call) {
    call.isReplayable = false;
    call.player.Notes().Set("client_is_behind", true);
    if (!IsNamed(call, OpenPlay(call))) return;
    Row snapshot = call.request;
    // The snapshot is stored with the play, so the request's tokens are taken out first.
    snapshot.Erase("token");
    snapshot.Erase("session_token");
    OpenPlay(call).Set("snapshot", snapshot);
}

void Save(Call& call) {
    if (!call.request.Flag("run_end")) return KeepSnapshot(call);
    // A repeated final save no longer matches the open play, skips this step and gets the stored
    // result.
    if (IsNamed(call, OpenPlay(call))) SettlePlay(call, call.request);
    Require(IsNamed(call, SettledPlay(call)));
    call.answer.values = SettledPlay(call).Value("result").get<Row>();
}

// After a relaunch the client no longer knows the play's id, so any id up to the last settled one means that one.
void RewardResult(Call& call) {
    Row& play = SettledPlay(call);
    Require(play.Has("result") && !play.Flag("rewarded") &&
            call.request.Int("user_run_play_id") <= play.Int("user_run_play_id"));
    play.Set("rewarded", true);
    const Number medals = play.Value("result").get<Row>().Int("medal");
    // The factor is in tenths and includes what the run already paid: with 15 and 30 medals, 30 *
    // 5 / 10 = 15 more. These also count toward the daily cap.
    const Number extraTenths = call.catalogue.Config("run_result_reward_medal_factor") - 10;
    call.answer.values = Row{{"take_medal", GrantRunMedals(call, medals * extraTenths / 10, "ランの動画ボーナス")}};
}

const Endpoints endpoints{
    {"run_start", Start},
    {"run_restart", Restart},
    {"run_save", Save},
    {"run_result_reward", RewardResult},
};

}  // namespace

Row SettlePlay(Call& call, const Row& save) {
    // Takes the play out before settling, so it cannot be settled twice.
    const Row play = std::exchange(OpenPlay(call), {});
    Row result = SettleRun(call, play, save);
    // Replaces the whole row, which also clears the `rewarded` flag of the play before.
    SettledPlay(call) = {{"user_run_play_id", play.Int("user_run_play_id")}, {"result", result}};
    return result;
}

void SettleAbandonedPlay(Call& call) {
    if (OpenPlay(call).Has("snapshot")) {
        // The snapshot is converted to a row of its own here, so it outlives the emptying of the
        // open play inside SettlePlay.
        call.answer.Announce("run-save", SettlePlay(call, OpenPlay(call).Value("snapshot").get<Row>()));
    }
    OpenPlay(call) = {};
}

}  // namespace Server
