/*
 * Follows a player through ranking periods. Each finished run may raise the account's class and
 * then updates the entry of the running period, if there is one. Once a period's fixing time has
 * come, its entry is closed: prizes go to the present box, the result is announced, and a weak
 * score may lower the class. The `ranking_fix` flag on the entry marks this as done, so a closed
 * entry takes no more scores and is not rewarded again by FixEndedRankings.
 */
#include "server/Rules/Ranking.h"

#include <vector>

#include <fmt/format.h>

#include "server/Rules/Collection.h"
#include "server/Rules/Presents.h"

namespace Server {
namespace {

// Climbs one class id at a time and stops at the first class that is not live or asks for more.
// From class 2, with minimums of 1000 for class 3 and 5000 for class 4, a score of 3000 ends in
// class 3. Several steps make one announcement.
void Promote(Call& call, Number score) {
    const Number before = call.Account().Int("run_class_id");
    Number after = before;
    while (const Row* next = call.catalogue.FirstLive("run_classs", {{"id", after + 1}})) {
        if (score < next->Int("min_score")) break;
        ++after;
    }
    if (after == before) return;
    call.Account().Set("run_class_id", after);
    call.AnnounceAtHome("run-class-up", {{"before_run_class_id", before}, {"after_run_class_id", after}});
}

// The entry's class must still be the account's, so a player who has changed class since the
// period is left alone. A score equal to `down_score` is enough to stay, and without a live class
// below there is no move.
void DemoteIfWeak(Call& call, const Row& entry) {
    const Number classId = entry.Int("run_class_id");
    const bool isWeak = entry.Int("hiscore") < call.catalogue.ById("run_classs", classId).Int("down_score");
    if (!isWeak || classId != call.Account().Int("run_class_id")) return;
    if (!call.catalogue.FirstLive("run_classs", {{"id", classId - 1}})) return;
    call.Account().Set("run_class_id", classId - 1);
    call.AnnounceAtHome("run-class-down",
                        {{"run_ranking_id", entry.Int("run_ranking_id")}, {"run_class_id", classId - 1}});
}

// Both ends of a prize's place range are included, and one place can match several prizes.
std::vector<Item> Prizes(const Call& call, const Row& entry, Number place) {
    std::vector<Item> prizes;
    const Row ofClass{{"run_class_id", entry.Int("run_class_id")}};
    for (const Row& prize : call.catalogue["run_class_ranking_prize_inventorys"].Where(ofClass)) {
        if (prize.Int("ranking_min") <= place && place <= prize.Int("ranking_max")) prizes.push_back(Item::Of(prize));
    }
    return prizes;
}

}  // namespace

// The start belongs to the period and the end does not. A period without an end stays open, and
// the first match in catalogue order wins.
const Row* RunningPeriod(const Call& call) {
    for (const Row& period : call.catalogue["run_rankings"]) {
        const bool isRunning =
            period.Int("ranking_start") <= call.now && call.now < period.Int("ranking_end", lastStamp);
        if (isRunning && period.Flag("publish", true)) return &period;
    }
    return nullptr;
}

Row& RankingEntry(Call& call, Number runRankingId) {
    call.catalogue.ById("run_rankings", runRankingId);
    return call.Own("user_run_rankings", {{"run_ranking_id", runRankingId}},
                    {{"run_class_id", call.Account().Int("run_class_id")},
                     {"cosplay_id", WornCosplayId(call)},
                     {"ranking_fix", false}});
}

void EnterRanking(Call& call, Number playId, Number score) {
    // Comes first so that the class counts even between periods, and so that the entry below takes
    // the raised class.
    Promote(call, score);
    const Row* period = RunningPeriod(call);
    if (!period) return;
    Row& entry = RankingEntry(call, period->Int("id"));
    if (entry.Flag("ranking_fix")) return;
    entry.Add("run_end_count", 1);
    entry.Set("run_class_id", call.Account().Int("run_class_id"));
    // On a tie the newer run replaces the older one, along with its costume and time.
    if (score >= entry.Int("hiscore")) {
        entry.Set({{"hiscore", score},
                   {"cosplay_id", WornCosplayId(call)},
                   {"user_run_play_id", playId},
                   {"recorded", call.now}});
    }
    // Worked out last, because the place depends on the entry as just updated.
    entry.Set("ranking", PlaceOf(call, entry));
}

void FixRanking(Call& call, Row& entry, Number place) {
    // The result and prizes belong to the class the entry was played in. DemoteIfWeak changes only
    // the account, and must run before `after_run_class_id` is read from it below.
    const Row result = RankingResult(call, entry, place);
    for (const Item& prize : Prizes(call, entry, place)) {
        SendPresent(call, prize, fmt::format("{} {}位のごほうび", result.Text("ranking_name"), place));
    }
    call.AnnounceAtHome("run-ranking-result", result);
    DemoteIfWeak(call, entry);
    entry.Set({{"ranking", place},
               {"ranking_fix", true},
               {"ranking_fixed", call.now},
               {"after_run_class_id", call.Account().Int("run_class_id")}});
}

void FixEndedRankings(Call& call) {
    for (Row& entry : call.player["user_run_rankings"]) {
        if (entry.Flag("ranking_fix")) continue;
        const Row* period = call.catalogue["run_rankings"].Find({{"id", entry.Int("run_ranking_id")}});
        // A period without a fixing time is never due. The place used is the one stored by the
        // player's last counted run.
        if (period && period->Int("ranking_fix", lastStamp) <= call.now) FixRanking(call, entry, entry.Int("ranking"));
    }
}

Row RankingResult(const Call& call, const Row& entry, Number place) {
    Row result{{"run_ranking_id", entry.Int("run_ranking_id")},
               {"run_class_id", entry.Int("run_class_id")},
               {"ranking_name", call.catalogue.ById("run_rankings", entry.Int("run_ranking_id")).Text("name")},
               {"ranking", place},
               {"hiscore", entry.Int("hiscore")}};
    for (const Item& prize : Prizes(call, entry, place)) {
        // Collection prizes need an id beside the count, while medals and balls are summed over
        // all prizes. Tickets are left out of this payload, though FixRanking still sends them as
        // presents.
        if (const Collection* collection = Collection::Of(prize.kind)) {
            result.Set(
                {{"take_" + collection->Column("id"), prize.id}, {"take_" + collection->Column("count"), prize.count}});
        } else if (prize.kind != Kind::Ticket) {
            result.Add(prize.kind == Kind::Medal ? "take_medal" : "take_ball_free", prize.count);
        }
    }
    return result;
}

void AnnounceRanking(Call& call) {
    const Row* period = RunningPeriod(call);
    if (!period || call.Account().Int("last_showd_run_ranking_id") == period->Int("id")) return;
    call.Account().Set("last_showd_run_ranking_id", period->Int("id"));
    call.AnnounceAtHome("run-ranking-start",
                        {{"run_ranking_id", period->Int("id")}, {"run_class_id", call.Account().Int("run_class_id")}});
}

}  // namespace Server
