/*
 * Finds or makes the player's rows, keeps the events due at home, draws weighted rows and holds
 * the endpoint registry. New rows are stamped with the time of the request, not of the call.
 */
#include "server/Rules/Call.h"

#include <algorithm>

namespace Server {
namespace {

std::map<std::string, Endpoint, std::less<>>& Registry() {
    // Made on first use, because the Endpoints constants of other files fill it during start-up,
    // in no fixed order between files.
    static std::map<std::string, Endpoint, std::less<>> registry;
    return registry;
}

}  // namespace

Row& Call::Own(const char* table, const Row& key, const Row& initial) {
    // An existing row is returned untouched; `initial` counts only for a new one, where the key
    // overrides it.
    if (Row* found = player[table].Find(key)) return *found;
    Row& row = player[table].emplace_back(initial);
    row.Set(key);
    row.Set("created", now);
    return row;
}

Row& Call::Record(const char* history, Row row) {
    row.Set("created", now);
    return player[history].Prepend(std::move(row), historyLength);
}

void Call::AnnounceAtHome(const std::string& event, Row payload) {
    payload.Set("event", event);
    // A newer event replaces a waiting one of the same name.
    player["due_events"].Remove({{"event", event}});
    player["due_events"].push_back(std::move(payload));
}

bool Call::IsFirstFor(const char* marker, Number value) {
    // Only the last value is remembered, so going back to an earlier one counts as new.
    if (player.Notes().Int(marker) == value) return false;
    player.Notes().Set(marker, value);
    return true;
}

Row Call::Draw(const Table& rows) {
    const Number total = rows.Sum("ratio");
    // Roll divides by the total, so it must not be 0.
    Require(total > 0);
    Number lot = Roll(total);
    // With ratios 1 and 3, lot 0 picks the first row and lots 1 to 3 the second.
    return *std::ranges::find_if(rows, [&](const Row& row) { return (lot -= row.Int("ratio")) < 0; });
}

Endpoints::Endpoints(std::initializer_list<Endpoint> endpoints) {
    // If a name is registered twice, the first entry stays.
    for (const Endpoint& endpoint : endpoints) Registry().emplace(endpoint.name, endpoint);
}

const Endpoint* Endpoints::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace Server
