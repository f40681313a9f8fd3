// The commands that read or change one player. The client learns of a change with its next answer.

#include <algorithm>

#include "server/Control/Commands.h"
#include "server/Rules/Account.h"
#include "server/Rules/Collection.h"
#include "server/Rules/Presents.h"
#include "server/Rules/Treasure.h"
#include "server/Rules/Ufo.h"

namespace Server {
namespace {

const std::map<std::string, Kind> kindsByName{
    {"ball", Kind::Ball},       {"ball_free", Kind::BallFree},  {"ball_paid", Kind::BallPaid},  {"medal", Kind::Medal},
    {"cosplay", Kind::Cosplay}, {"supporter", Kind::Supporter}, {"gacha_ticket", Kind::Ticket},
};

// "medal 5000", or "cosplay 1013 [COUNT]".
Item ReadItem(CommandLine& line) {
    const auto kind = kindsByName.find(line.Word());
    if (kind == kindsByName.end()) throw std::invalid_argument("There is no such item.");
    // Only kinds with a collection have an id. "medal 5000" therefore reads as id 0 and count
    // 5000, and "cosplay 1013" as id 1013 and count 1.
    const Number id = Collection::Of(kind->second) ? line.Integer() : 0;
    return {kind->second, id, line.HasWord() ? line.Integer() : 1};
}

void Give(Call& call, CommandLine& line) {
    const Item item = ReadItem(line);
    Grant(call, item, {"デバッグ"});
    // Follows the grant, so the options have the last word on the columns of the owned row.
    if (const Collection* collection = Collection::Of(item.kind)) collection->Own(call, item.id).Set(line.options);
}

void Present(Call& call, CommandLine& line) {
    SendPresent(call, ReadItem(line), line.options.Has("comment") ? line.options.Text("comment") : "プレゼントです。");
    if (!line.options.Has("expires")) return;
    // `expires` is in seconds from now, but a present stores only when it was created, so that
    // time is moved instead. With 30 days of keeping and expires=60, it becomes now + 60 - 2592000
    // seconds. This relies on the present just sent being at the front.
    const Number kept = call.catalogue.Config("user_present_save_days") * secondsPerDay;
    call.player["user_presents"].front().Set("created", AddSeconds(call.now, line.options.Int("expires") - kept));
}

void Set(Call& call, CommandLine& line) {
    // Only peeks at the word, since ReadItem has to read it again as the kind.
    if (line.HasWord() && kindsByName.contains(line.words.front())) {
        return RunEndpoint(call, "develop_user_inventory", ReadItem(line).Columns());
    }
    // What is not an item is a figure. Level and total_exp go through their endpoints, with the
    // figure's name as the request key; two others live outside the account; the rest are written
    // straight into the account's column of that name.
    const std::string figure = line.Word();
    const Json value = ValueOf(line.Word());
    if (figure == "level") {
        RunEndpoint(call, "develop_user_level", {{figure, value}});
    } else if (figure == "total_exp") {
        RunEndpoint(call, "develop_user_exp", {{figure, value}});
    } else if (figure == "daily_run_medal") {
        // Kept in the row for today's date, so the figure does not carry over to another day.
        call.Own("user_run_daily_medals", {{"yyyymmdd", call.Today()}}).Set("medal", value);
    } else if (figure == "total_paid_this_month") {
        call.player.Notes().Set("paid_this_month", value);
    } else {
        call.Account().Set(figure, value);
    }
}

// The new UFO is the only one, and is due at once.
void Ufo(Call& call, CommandLine& line) {
    call.player["user_ufos"].clear();
    call.player.Notes().Set("met_ufo", 1);
    Row& ufo = ScheduleUfo(call, line.HasWord() ? line.Integer() : 1, call.now);
    // The default comes before the options, so `bonus=true` on the command line still wins.
    ufo.Set("bonus", false);
    ufo.Set(line.options);
}

// The name is checked before the lookup, so a misspelt table is reported as unknown and not as
// having no rows. A table outside the fixed keys passes if this player already holds it.
Table Rows(Call& call, const std::string& table, const Row& key) {
    const bool isKnown = std::ranges::count(playerTableKeys, table) > 0 || call.player.tables.contains(table);
    if (!isKnown) throw std::invalid_argument("There is no such table.");
    return call.player[table.c_str()].Where(key);
}

// A single word is a column of the account. With two, the first is a table, the second a column,
// and the options choose the row: `get user_presents created id=4`. Of several matching rows the
// first is read, and null comes out as "0".
std::string Get(Call& call, CommandLine& line) {
    const std::string first = line.Word();
    // Rows uses only the options, so HasWord() gives the same result here and when the column is
    // chosen below.
    const Table rows = line.HasWord() ? Rows(call, first, line.options) : Table{AccountRow(call)};
    if (rows.empty()) throw std::invalid_argument("No row matches.");
    const Json& value = rows.front().Value(line.HasWord() ? line.Word() : first);
    return value.is_null() ? "0" : ToText(value);
}

const std::map<std::string, void (*)(Call&, CommandLine&)> changes{
    {"give", Give},
    {"present", Present},
    {"set", Set},
    {"ufo", Ufo},
    {"treasure", [](Call& call, CommandLine& line) { CollectTreasure(call, line.Integer()); }},
    {"call", [](Call& call, CommandLine& line) { RunEndpoint(call, line.Word(), line.options); }},
};

}  // namespace

// Reading commands leave the player's notes alone. A change marks the client as behind, but only
// after it has succeeded, since a handler that throws skips the mark.
bool RunPlayerCommand(Call& call, const std::string& name, CommandLine& line, std::string& output) {
    if (name == "get") {
        output = Get(call, line);
    } else if (name == "count") {
        output = std::to_string(Rows(call, line.Word(), line.options).size());
    } else if (changes.contains(name)) {
        changes.at(name)(call, line);
        call.player.Notes().Set("client_is_behind", true);
    } else {
        return false;
    }
    return true;
}

// Replaces the call's request and leaves the answer in the call, where CreatePlayer picks up the
// token.
void RunEndpoint(Call& call, const std::string& name, const Row& request) {
    const Endpoint* endpoint = Endpoints::Find(name);
    if (!endpoint) throw std::invalid_argument("There is no such endpoint.");
    call.request = request;
    // Calls the rule directly and not through QueuedEvents::Run, so queued events are neither
    // added nor used up by a command.
    endpoint->rule(call);
}

}  // namespace Server
