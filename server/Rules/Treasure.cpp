/*
 * Counts the items of the live treasure event on a daily, a total and an extra ladder, and sends a
 * present for each step cleared. KeepUpTreasure empties the progress when the event period changes
 * and sees that the live event has its rows. CollectTreasure then feeds a run's items to the daily
 * and total ladders, and to the extra one if that is open. The status columns carry the state from
 * run to run: "extra_status" goes from "yet" through "started" to "cleared".
 */
#include "server/Rules/Treasure.h"

#include <array>
#include <vector>

#include "server/Rules/Presents.h"

namespace Server {
namespace {

constexpr std::array progressTables{"user_treasure_events", "user_treasure_event_dailys",
                                    "user_treasure_event_daily_historys", "user_treasure_event_total_historys",
                                    "user_treasure_event_extra_historys"};

// The daily and the total steps work alike, on columns that begin with their name.
struct Ladder {
    // Prefix of the progress columns: "daily" leads to "daily_item_count", "daily_cleared_no" and
    // "daily_status".
    std::string name;
    // Catalogue table whose rows hold a step's "no", its "clear_item_count" and its reward.
    const char* steps;
    // The player's table in which RecordClear notes the cleared steps.
    const char* history;
    const char* comment;
};
const Ladder daily{"daily", "treasure_event_dailys", "user_treasure_event_daily_historys",
                   "おたからイベント 今日のごほうび"};
const Ladder total{"total", "treasure_event_totals", "user_treasure_event_total_historys",
                   "おたからイベント 合計のごほうび"};

Row KeyOf(const Row& event) {
    return {{"treasure_event_id", event.Int("id")}};
}

Row& Progress(Call& call, const Row& event) {
    return call.Own("user_treasure_events", KeyOf(event), {{"total_status", "started"}, {"extra_status", "yet"}});
}

Row& TodaysProgress(Call& call, const Row& event) {
    return call.Own("user_treasure_event_dailys", KeyOf(event),
                    {{"yyyymmdd", call.Today()}, {"daily_status", "started"}});
}

void RecordClear(Call& call, const char* history, const Row& progress, Number no, Number goal) {
    Row& row = call.Record(history, {{"treasure_event_id", progress.Int("treasure_event_id")},
                                     {"no", no},
                                     {"clear_item_count", goal},
                                     {"item_count", goal}});
    // Only the daily progress row is made with a date; the row behind the total and extra steps
    // has none.
    if (progress.Has("yyyymmdd")) row.Set("yyyymmdd", progress.Int("yyyymmdd"));
}

// Returns the numbers of the steps that these items clear.
std::vector<Number> Climb(Call& call, const Row& event, const Ladder& ladder, Row& progress, Number items) {
    // Goals are measured against the running count, which is not reduced. With goals of 10, 30 and
    // 60 and a count of 5, 30 more items make 35, clear steps 1 and 2, and leave step 3 for a
    // later run.
    const Table steps = call.catalogue[ladder.steps].Where(KeyOf(event));
    progress.Add(ladder.name + "_item_count", items);
    std::vector<Number> cleared;
    while (const Row* step = steps.Find({{"no", progress.Int(ladder.name + "_cleared_no") + 1}})) {
        // Leaving here keeps the status as it is. "cleared" is set below once no next step is
        // found, and later runs still add to the count.
        if (progress.Int(ladder.name + "_item_count") < step->Int("clear_item_count")) return cleared;
        progress.Add(ladder.name + "_cleared_no", 1);
        cleared.push_back(step->Int("no"));
        RecordClear(call, ladder.history, progress, step->Int("no"), step->Int("clear_item_count"));
        SendPresent(call, Item::Of(*step), ladder.comment);
    }
    progress.Set(ladder.name + "_status", "cleared");
    return cleared;
}

// Returns the last extra step that these items clear, or 0.
Number ClimbExtra(Call& call, const Row& event, Row& progress, Number items) {
    // Unlike in Climb, a cleared step uses up its goal. With goals of 100 and 150, 260 items clear
    // steps 1 and 2 and leave 10 towards step 3, so the result is 2.
    progress.Add("extra_item_count", items);
    Number last = 0;
    for (Number no = progress.Int("extra_cleared_no") + 1; no <= event.Int("extra_max_no"); last = no++) {
        const Number goal = ExtraGoal(event, no);
        if (progress.Int("extra_item_count") < goal) return last;
        progress.Add("extra_item_count", -goal);
        progress.Set("extra_cleared_no", no);
        RecordClear(call, "user_treasure_event_extra_historys", progress, no, goal);
        Item reward = Item::Of(event, "extra_");
        // The reward grows with the step: an initial count of 5 and an increment of 2 give 9 at
        // step 3.
        reward.count =
            event.Int("extra_inventory_count_init") + event.Int("extra_inventory_count_increment") * (no - 1);
        SendPresent(call, reward, "おたからイベント エクストラのごほうび");
    }
    progress.Set("extra_status", "cleared");
    return last;
}

}  // namespace

void KeepUpTreasure(Call& call) {
    const Row* event = call.catalogue.FirstLive("treasure_events");
    // Stands before the check for a live event, so that the rows and waiting announcements of an
    // ended event go even when no other follows.
    if (call.IsFirstFor("treasure_period", PeriodOf(event))) {
        for (const char* table : progressTables) call.player[table].clear();
        call.player["due_events"].Remove({{"event", "treasure-event-start"}});
        call.player["due_events"].Remove({{"event", "treasure-event-extra-start"}});
        if (event) call.AnnounceAtHome("treasure-event-start", KeyOf(*event));
    }
    if (!event) return;
    Progress(call, *event);
    TodaysProgress(call, *event);
}

Row CollectTreasure(Call& call, Number items) {
    Row values{{"treasure_event_id", 0},
               {"treasure_event_daily_nos", Json::array()},
               {"treasure_event_total_nos", Json::array()},
               {"treasure_event_extra_no", 0}};
    const Row* event = call.catalogue.FirstLive("treasure_events");
    if (!event) return values;

    Row& progress = Progress(call, *event);
    values.Set(KeyOf(*event));
    values.Set("treasure_event_daily_nos", Climb(call, *event, daily, TodaysProgress(call, *event), items));
    values.Set("treasure_event_total_nos", Climb(call, *event, total, progress, items));
    // Read after the total ladder has been climbed. The run that clears the last total step opens
    // the extra ladder in the other branch, and its items do not count there; the next run's do.
    if (progress.Text("extra_status") == "started") {
        values.Set("treasure_event_extra_no", ClimbExtra(call, *event, progress, items));
    } else if (progress.Matches({{"total_status", "cleared"}, {"extra_status", "yet"}})) {
        progress.Set("extra_status", "started");
        call.AnnounceAtHome("treasure-event-extra-start", KeyOf(*event));
    }
    return values;
}

Number ExtraGoal(const Row& event, Number no) {
    return event.Int("extra_clear_init") + event.Int("extra_clear_increment") * (no - 1);
}

}  // namespace Server
