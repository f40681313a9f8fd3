/*
 * Leads the player through the live mission group, one mission at a time. The row in the progress
 * table that is not yet cleared is the current mission, and cleared rows stay, because their
 * number decides which mission opens next. KeepUpMissions starts over when the period changes,
 * SettleMission adds a finished run, and ClearMission sends the rewards and opens the next
 * mission.
 */
#include "server/Rules/Missions.h"

#include <array>

#include "server/Rules/Presents.h"

namespace Server {
namespace {

constexpr auto progressTable = "user_mission_group_missions";

// The value of a run's result that missions 1 to 20 count.
// clang-format off
constexpr std::array counters{
    "score_subtotal", "distance", "munchel_count", "munchel_normal_count", "munchel_silver_count",
    "munchel_gold_count", "munchel_rainbow_count", "jump_count", "double_jump_count", "roll_count",
    "object_side_count", "spring_count", "fire_count", "rocket_count", "magnet_count",
    "move_left_count", "move_right_count", "move_side_count", "object_jump_count", "object_roll_count"};
// clang-format on

Row KeyOf(const Row& row) {
    // Cuts a row down to the two columns that name a mission, so that progress, plays and rewards
    // can be matched with each other.
    return {{"mission_group_id", row.Int("mission_group_id")},
            {"mission_group_mission_subno", row.Int("mission_group_mission_subno")}};
}

const Row* FindGoal(const Call& call, Number group, Number subno) {
    return call.catalogue["mission_group_missions"].Find({{"mission_group_id", group}, {"subno", subno}});
}

const Row& GoalOf(const Call& call, const Row& progress) {
    const Row* goal = FindGoal(call, progress.Int("mission_group_id"), progress.Int("mission_group_mission_subno"));
    // Progress whose mission is no longer in the catalogue refuses the request.
    if (!goal) throw Refusal();
    return *goal;
}

void OpenNext(Call& call, Number group) {
    // With two rows in the table, mission 3 opens. This needs a table cleared for each period, and
    // numbers in the catalogue that run from 1 without a gap.
    const Number subno = call.player[progressTable].Size() + 1;
    const Row* goal = FindGoal(call, group, subno);
    // After the last mission of the group nothing opens, and the player has no current mission.
    if (!goal) return;
    const Row key{{"mission_group_id", group}, {"mission_group_mission_subno", subno}};
    call.Own(progressTable, key,
             {{"mission_id", goal->Int("mission_id")}, {"mission_clear", false}, {"progress_count", 0}});
    call.AnnounceAtHome("next-mission", key);
}

}  // namespace

void KeepUpMissions(Call& call) {
    const Row* group = call.catalogue.FirstLive("mission_groups");
    if (call.IsFirstFor("mission_period", PeriodOf(group))) {
        call.player[progressTable].clear();
        // An announcement still waiting would name a mission of the old period.
        call.player["due_events"].Remove({{"event", "next-mission"}});
    }
    if (group && !CurrentMission(call)) OpenNext(call, group->Int("id"));
}

Row* CurrentMission(Call& call) {
    return call.player[progressTable].Find({{"mission_clear", false}});
}

void ClearMission(Call& call, Row& progress) {
    // The count is set to the goal, even if the run went beyond it: 120 of 100 is kept as 100.
    progress.Set({{"mission_clear", true},
                  {"mission_cleared", call.now},
                  {"progress_count", GoalOf(call, progress).Int("count")}});
    for (const Row& reward : call.catalogue["mission_group_mission_inventorys"].Where(KeyOf(progress))) {
        SendPresent(call, Item::Of(reward), "ミッションクリアのごほうび");
    }
    // Must come before OpenNext, which may announce the next mission under the same event name.
    call.player["due_events"].Remove({{"event", "next-mission"}});
    OpenNext(call, progress.Int("mission_group_id"));
}

void SettleMission(Call& call, const Row& play, Row& result) {
    // Set first, so a run that counts for no mission still answers with all three columns.
    result.Set({{"mission_count", 0}, {"clear_mission_group_id", 0}, {"clear_mission_group_mission_subno", 0}});
    Row* progress = CurrentMission(call);
    // The run counts only if it was played for the mission that is still current.
    if (!progress || !progress->Matches(KeyOf(play))) return;

    const Row& goal = GoalOf(call, *progress);
    // Mission ids start at 1 and the array at 0, so mission 3 reads "munchel_count". An id outside
    // the array makes at() throw. With 80 stored and 30 from this run, the count is 110, which
    // clears a goal of 100.
    const Number count = progress->Int("progress_count") + result.Int(counters.at(goal.Int("mission_id") - 1));
    result.Set("mission_count", count);
    if (count >= goal.Int("count")) {
        result.Set({{"clear_mission_group_id", goal.Int("mission_group_id")},
                    {"clear_mission_group_mission_subno", goal.Int("subno")}});
        ClearMission(call, *progress);
    } else if (goal.Flag("total")) {
        // The next run's gauge starts from this, so a mission for a single run keeps nothing.
        progress->Set("progress_count", count);
    }
}

}  // namespace Server
