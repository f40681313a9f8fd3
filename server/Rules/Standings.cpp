// The lists of the ranking screen.

#include <algorithm>

#include "server/Rules/Collection.h"
#include "server/Rules/Friends.h"
#include "server/Rules/Ranking.h"
#include "server/Rules/Rivals.h"

namespace Server {
namespace {

// Gives rivals the columns that the player's own entry has in ShowRanking, so that both can stand
// in one table. A rival's "friend_user_id" becomes "user_id" here.
Table RivalEntries(const Call& call, Number periodId) {
    Table entries;
    for (const Row& rival : Rivals(call)) {
        entries.push_back({{"run_ranking_id", periodId},
                           {"run_class_id", rival.Int("run_class_id")},
                           {"user_id", rival.Int("friend_user_id")},
                           {"user_name", rival.Text("name")},
                           {"cosplay_id", rival.Int("cosplay_id")},
                           {"hiscore", RivalScore(call, rival, periodId)}});
    }
    return entries;
}

// Equal scores share a place.
Number PlaceAmong(const Table& entries, const Row& entry) {
    // Only strictly higher scores of the same class count, so scores of 900, 700, 700 and 500 get
    // the places 1, 2, 2 and 4. The entry may be in the table or not: its own score is not higher
    // than itself.
    return 1 + std::ranges::count_if(entries, [&](const Row& other) {
               return other.Int("run_class_id") == entry.Int("run_class_id") &&
                      other.Int("hiscore") > entry.Int("hiscore");
           });
}

Table Standings(const Table& entries, Number classId) {
    Table rows = entries.Where({{"run_class_id", classId}});
    rows.sort([](const Row& a, const Row& b) { return a.Int("hiscore") > b.Int("hiscore"); });
    for (Number number = 1; Row & row : rows) {
        // "number" is the position in the sorted list and differs from row to row, while "ranking"
        // is shared. Scores of 900, 700 and 700 get the numbers 1, 2, 3, the rankings 1, 2, 2 and
        // the counts 1, 2, 2.
        row.Set({{"number", number++},
                 {"ranking", PlaceAmong(rows, row)},
                 {"count_same_ranking", rows.Where({{"hiscore", row.Int("hiscore")}}).size()}});
    }
    return rows;
}

Table Borders(const Call& call, const Table& standings, Number classId) {
    Table borders;
    for (const Row& border : call.catalogue["run_class_ranking_borders"].Where({{"run_class_id", classId}})) {
        // Looks for the number, not the ranking, because shared places leave gaps: with 900, 700
        // and 700 no row has ranking 3, but number 3 exists. A border beyond the last row is left
        // out.
        if (const Row* row = standings.Find({{"number", border.Int("ranking")}})) borders.push_back(*row);
    }
    return borders;
}

// The values "tops" and "borders", each a map from class id to rows.
Row Lists(Call& call, const Table& entries) {
    Row tops;
    Row borders;
    for (const Row& runClass : call.catalogue.Live("run_classs")) {
        const Number id = runClass.Int("id");
        const bool isOwn = id == call.Account().Int("run_class_id");
        const Number shown =
            call.catalogue.Config(isOwn ? "run_ranking_top_user_count" : "run_ranking_top_user_count_other_class");
        Table standings = Standings(entries, id);
        // Borders need the whole list, so they are taken before the cut below. With 10 rows shown,
        // a border at 50 would otherwise find nothing.
        borders.Set(std::to_string(id), Borders(call, standings, id));
        // The minimum keeps resize from adding empty rows to a short list.
        standings.resize(std::min(standings.Size(), shown));
        tops.Set(std::to_string(id), standings);
    }
    return {{"tops", tops}, {"borders", borders}};
}

void ShowRanking(Call& call) {
    const Number periodId = call.catalogue.ById("run_rankings", call.request.Int("run_ranking_id")).Int("id");
    Table entries = RivalEntries(call, periodId);
    Row own{{"ranking", 0},
            {"hiscore", 0},
            {"cosplay_id", WornCosplayId(call)},
            {"user_name", call.Account().Text("name")}};
    if (const Row* entry = call.player["user_run_rankings"].Find({{"run_ranking_id", periodId}})) {
        for (const char* key : {"ranking", "hiscore", "cosplay_id"}) own.Set(key, entry->Int(key));
        // The list gets a copy with three more columns. Standings works out "ranking" anew for the
        // copy, while `own` keeps the stored one, or 0 without an entry.
        entries.emplace_back(own).Set({{"run_ranking_id", periodId},
                                       {"run_class_id", entry->Int("run_class_id")},
                                       {"user_id", call.Account().Int("id")}});
    }
    call.isReplayable = false;
    call.answer.values = own;
    call.answer.values->Set(Lists(call, entries));
    call.answer.values->Set(FriendLists(call));
}

const Endpoints endpoints{{"ranking", ShowRanking}};

}  // namespace

// Compares the entry with the rivals alone, so a player without rivals in the class is first.
Number PlaceOf(const Call& call, const Row& entry) {
    return PlaceAmong(RivalEntries(call, entry.Int("run_ranking_id")), entry);
}

}  // namespace Server
