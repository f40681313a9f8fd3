// The develop endpoints that move missions, the treasure event and rankings forward or back.

#include "server/Rules/Missions.h"
#include "server/Rules/Ranking.h"
#include "server/Rules/Treasure.h"

namespace Server {
namespace {

// Clears every mission up to "subno".
void ClearMissions(Call& call) {
    // The current mission is fetched again on each pass, so the loop relies on ClearMission moving
    // on to the next. With "subno" 3 and mission 1 current, it clears 1, 2 and 3 and stops at 4,
    // or earlier if no mission is left.
    while (Row* current = CurrentMission(call)) {
        if (current->Int("mission_group_mission_subno") > call.request.Int("subno")) break;
        ClearMission(call, *current);
    }
}

// Forgets every mission from "subno" on.
void ResetMissions(Call& call) {
    call.player["user_mission_group_missions"].remove_if(
        [&](const Row& row) { return row.Int("mission_group_mission_subno") >= call.request.Int("subno"); });
    // Runs after the removal, so that it works from the shortened list.
    KeepUpMissions(call);
}

const Row& LiveTreasureEvent(const Call& call) {
    const Row* event = call.catalogue.FirstLive("treasure_events");
    if (!event) throw Refusal("おたからイベントは開催されていません。");
    return *event;
}

Number TreasureFigure(Call& call, const char* column) {
    return call.player["user_treasure_events"].Sum(column);
}

void ResetTreasure(Call& call) {
    // Must go before KeepUpTreasure, so that the upkeep does not find the old period.
    call.player.Notes().Erase("treasure_period");
    KeepUpTreasure(call);
}

// Collects just enough to clear step `no`, or all steps for 0.
void ClearTotalSteps(Call& call, Number no) {
    const Row ofEvent{{"treasure_event_id", LiveTreasureEvent(call).Int("id")}};
    Number goal = 0;
    for (const Row& step : call.catalogue["treasure_event_totals"].Where(ofEvent)) {
        // The goals are running totals, so the highest one among the chosen steps is enough to
        // clear them all.
        if (no == 0 || step.Int("no") <= no) goal = std::max(goal, step.Int("clear_item_count"));
    }
    // Only the shortfall is collected: with goals 10, 30 and 60, `no` 2 and 12 items so far, that
    // is 18. A player already past the goal collects 0.
    CollectTreasure(call, std::max<Number>(0, goal - TreasureFigure(call, "total_item_count")));
}

void ClearExtraSteps(Call& call) {
    // The total steps are completed before any extra step is worked on.
    ClearTotalSteps(call, 0);
    const Row& event = LiveTreasureEvent(call);
    const Number asked = call.request.Count("no");
    // Here too 0 asks for all steps, and a larger number stops at the event's last one.
    const Number last = asked == 0 ? event.Int("extra_max_no") : std::min(asked, event.Int("extra_max_no"));
    // Starts after the steps already cleared: with 2 cleared and 4 asked for, it runs for 3 and 4.
    for (Number no = TreasureFigure(call, "extra_cleared_no") + 1; no <= last; ++no) {
        // The item count is read anew each time, because the previous collection has changed it.
        CollectTreasure(call, ExtraGoal(event, no) - TreasureFigure(call, "extra_item_count"));
    }
}

void SetPlace(Call& call) {
    const Row* period = RunningPeriod(call);
    if (!period) throw Refusal("ランキングは開催されていません。");
    // Works on the running period only, while NamedEntry takes whichever period the request names.
    RankingEntry(call, period->Int("id")).Set("ranking", call.request.Count("ranking"));
}

Row& NamedEntry(Call& call) {
    return RankingEntry(call, call.request.Int("run_ranking_id"));
}

// A result that Home has not shown yet goes with its fixed place. Period 0 means all.
void WithdrawResult(Call& call) {
    Row result{{"event", "run-ranking-result"}};
    // Without an id the filter names just the event, and so matches the results of all periods.
    if (const Number id = call.request.Int("run_ranking_id")) result.Set("run_ranking_id", id);
    call.player["due_events"].Remove(result);
}

void Unfix(Call& call) {
    WithdrawResult(call);
    // Opens the place again and sets it to the requested one in the same step.
    NamedEntry(call).Set({{"ranking_fix", false}, {"ranking", call.request.Count("ranking")}});
}

// Period 0 means all.
void ResetRanking(Call& call) {
    const Number id = call.request.Int("run_ranking_id");
    // An empty key matches every row, which is how 0 clears all periods.
    call.player["user_run_rankings"].Remove(id == 0 ? Row() : Row{{"run_ranking_id", id}});
    WithdrawResult(call);
    // Forgotten as well, so the account no longer names a ranking as already shown.
    call.Account().Erase("last_showd_run_ranking_id");
}

// Several rules answer to two names, with and without "user_", so a change to one of them affects
// both endpoints.
const Endpoints endpoints{
    {"develop_mission_group_mission_clear", ClearMissions},
    {"develop_user_mission_group_mission_clear", ClearMissions},
    {"develop_mission_group_mission_reset", ResetMissions},
    {"develop_user_mission_group_mission_reset", ResetMissions},

    {"develop_user_treasure_reset", ResetTreasure},
    {"develop_user_treasure_total_clear", [](Call& call) { ClearTotalSteps(call, call.request.Count("no")); }},
    {"develop_user_treasure_extra_clear", ClearExtraSteps},

    {"develop_user_run_ranking", SetPlace},
    {"develop_user_run_ranking_fix",
     [](Call& call) { FixRanking(call, NamedEntry(call), call.request.Count("ranking")); }},
    {"develop_user_run_ranking_fix_reset", Unfix},
    {"develop_user_run_ranking_reset", ResetRanking},
};

}  // namespace
}  // namespace Server
