/*
 * Runs one text command against the backend and returns its output as text. RunCommand takes the
 * first word as a name and tries the table of server-wide commands; any other name goes to
 * RunPlayerCommand, inside the game's RunAs for the current player. Handlers eat words from the
 * same CommandLine, so the order in which they read them is the syntax of the command, and they
 * throw when words or rows do not fit. CreatePlayer also sets the current player, on whom later
 * player commands act.
 */
#include "server/Control/Commands.h"

#include <algorithm>

#include <fmt/format.h>

#include "Runtime/Strings.h"

namespace Server {
namespace {

using Command = std::string (*)(Backend&, CommandLine&);

std::string NewPlayer(Backend& backend, CommandLine& line) {
    const Identity identity = CreatePlayer(backend, line);
    return fmt::format("{} {}", identity.playerId, identity.token);
}

// The loop tests at its end, so a command without an event name throws in Word(). With several
// names, each event is queued with the same options.
std::string QueueEvent(Backend& backend, CommandLine& line) {
    do {
        backend.events.Queue(line.Word(), line.options);
    } while (line.HasWord());
    return "";
}

// Without a word the kind is empty, which Order accepts only along with a status, as in `fail
// status=503`.
std::string Fail(Backend& backend, CommandLine& line) {
    const std::string kind = line.HasWord() ? line.Word() : "";
    kind == "none" ? backend.faults.Clear() : backend.faults.Order(kind, line.options);
    return "";
}

std::string Clock(Backend& backend, CommandLine& line) {
    if (line.HasWord()) {
        // The sign has to be looked at before Integer() takes the word away. "+3600" moves the
        // clock on by 3600 seconds, while a word without the plus is the moment to go to, so the
        // distance from now is worked out first.
        const bool isRelative = line.words.front().starts_with('+');
        const Number value = line.Integer();
        backend.game.AdvanceClock(isRelative ? value : SecondsBetween(backend.game.Now(), value));
    }
    return std::to_string(backend.game.Now());
}

// Turns "no row matched" into an error, so that a mistyped key does not pass for a change.
std::string Amend(Backend& backend, const std::string& table, const Row& key, const Row& columns) {
    if (!backend.game.CurrentCatalogue().Amend(table, key, columns)) throw std::invalid_argument("No row matches.");
    return "";
}

std::string SetConfig(Backend& backend, CommandLine& line) {
    const std::string key = line.Word();
    // The words after the key are joined by single blanks: `config KEY 1 2 3` stores "1 2 3", the
    // form that RunSettingList splits again.
    const Row data{{"data", Runtime::Join(" ", line.words)}};
    // A name that stands in both tables is changed in run_settings alone; configs gets its turn
    // only when nothing matched here.
    if (backend.game.CurrentCatalogue().Amend("run_settings", {{"property", key}}, data)) return "";
    return Amend(backend, "configs", {{"config", key}}, data);
}

// A list takes all the words as texts, any other setting one value.
std::string SetSetting(Backend& backend, CommandLine& line) {
    Row& settings = backend.game.CurrentCatalogue().Settings();
    const std::string key = line.Word();
    // The present value decides how the words are read, so a setting has to exist before it can be
    // changed.
    if (!settings.Has(key)) throw std::invalid_argument("There is no such setting.");
    settings.Set(key, settings.Value(key).is_array() ? Json(line.words) : ValueOf(line.Word()));
    return "";
}

// A column given as "+SECONDS" becomes the date-time that much later than now.
std::string SetMaster(Backend& backend, CommandLine& line) {
    const std::string table = line.Word();
    // Words pair up as column and value, and the options are what to change: `master gachas id 5
    // publish_end=+3600` amends the gachas with id 5. A column without a value throws in the
    // second Word().
    Row key;
    while (line.HasWord()) {
        const std::string column = line.Word();
        key.Set(column, ValueOf(line.Word()));
    }
    // A copy, because the loop below walks line.options while it replaces columns.
    Row columns = line.options;
    for (const auto& [column, value] : line.options.Columns()) {
        const std::string text = ToText(value);
        if (text.starts_with('+')) columns.Set(column, AddSeconds(backend.game.Now(), Runtime::ParseLong(text)));
    }
    return Amend(backend, table, key, columns);
}

// The slash in front of both makes the ending match whole path segments: "pull" fits "api/pull"
// but not "api/gacha_pull".
bool EndsIn(const SeenRequest& seen, const std::string& ending) {
    return ("/" + seen.path).ends_with("/" + ending);
}

// Filters a copy and keeps the order of arrival, so back() is the latest such request.
std::vector<SeenRequest> RequestsTo(const Backend& backend, const std::string& ending) {
    auto requests = backend.requests;
    std::erase_if(requests, [&](const SeenRequest& seen) { return !EndsIn(seen, ending); });
    return requests;
}

std::string CountRequests(Backend& backend, CommandLine& line) {
    return std::to_string(line.HasWord() ? RequestsTo(backend, line.Word()).size() : backend.requests.size());
}

// The position counts from 1 among all requests, not just the matching ones, so the results for
// two endpoints tell which was asked first.
std::string FirstNumber(Backend& backend, CommandLine& line) {
    const std::string ending = line.Word();
    const auto first =
        std::ranges::find_if(backend.requests, [&](const SeenRequest& seen) { return EndsIn(seen, ending); });
    if (first == backend.requests.end()) throw std::invalid_argument("Nothing such was sent.");
    return std::to_string(first - backend.requests.begin() + 1);
}

// Looks at the latest matching request only. If that one lacks the field the command throws, even
// where an earlier one had it.
std::string LastSent(Backend& backend, CommandLine& line) {
    const auto requests = RequestsTo(backend, line.Word());
    const std::string field = line.Word();
    if (requests.empty() || !requests.back().fields.contains(field))
        throw std::invalid_argument("Nothing such was sent.");
    return requests.back().fields.at(field);
}

const std::map<std::string, Command> commands{
    {"player", NewPlayer}, {"event", QueueEvent},  {"fail", Fail},          {"clock", Clock},
    {"config", SetConfig}, {"master", SetMaster},  {"setting", SetSetting}, {"requests", CountRequests},
    {"sent", LastSent},    {"first", FirstNumber},
};

}  // namespace

// Takes the line by value because the handlers use up its words.
std::string RunCommand(Backend& backend, CommandLine line) {
    const std::string name = line.Word();
    if (commands.contains(name)) return commands.at(name)(backend, line);

    if (backend.currentPlayerId == 0) throw std::invalid_argument("There is no player yet.");
    std::string output;
    backend.game.RunAs(backend.currentPlayerId, [&](Call& call) {
        if (!RunPlayerCommand(call, name, line, output)) throw std::invalid_argument("There is no such command.");
    });
    return output;
}

Identity CreatePlayer(Backend& backend, CommandLine details) {
    Identity identity;
    // Runs as player 0, since the account comes into being only with user_register; the lines
    // after it read the new account and token from the same call.
    backend.game.RunAs(0, [&](Call& call) {
        // Today() is a yyyymmdd number. On 20240615 the default age of 25 gives the year 1999 and
        // the birthday 19990101; with the first of January the age is already reached on every day
        // of the year.
        const Number birthYear = call.Today() / 10000 - details.options.Int("age", 25);
        const std::string name = details.options.Has("name") ? ToText(details.options.Value("name")) : "ぴろるん";
        RunEndpoint(call, "user_register", {{"name", name}, {"birthday", birthYear * 10000 + 101}});
        identity = {call.Account().Int("playerid"), call.answer.values->Text("token")};
        // Throws before currentPlayerId is set, so a refused name leaves the former player
        // current.
        if (identity.token.empty()) throw std::invalid_argument("The name is refused.");
        // Leaves only the lambda: the identity is already filled in, and "fresh" merely skips the
        // first run of top.
        if (details.HasWord() && details.Word() == "fresh") return;
        RunEndpoint(call, "top", {});
    });
    backend.currentPlayerId = identity.playerId;
    return identity;
}

}  // namespace Server
