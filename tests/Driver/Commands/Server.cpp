// Steering and reading the local server, and the clock that it shares with the device.

#include <ctime>

#include "Driver/Journey.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Runtime;

constexpr std::int64_t microsecondsInASecond = 1'000'000;

// The last character is the unit and the rest the number, with its sign: "+5m" is 5 times 60, or
// 300. The span must not be empty, as its last character is read at once.
std::int64_t SecondsOf(const std::string& span) {
    static const std::map<char, int> units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    if (!units.contains(span.back())) throw JourneyError("A span ends in s, m, h or d.");
    return ParseLong(span.substr(0, span.size() - 1)) * units.at(span.back());
}

std::int64_t UnixSecondsOf(const std::string& japanTime) {
    constexpr int japanOffset = 9 * 3600;
    std::tm time{};
    // strptime returns where it stopped, or null if the text does not fit. Seconds are tried only
    // if something is left after the minutes, and whatever is left after them is refused.
    const char* rest = ::strptime(japanTime.c_str(), "%Y-%m-%d %H:%M", &time);
    if (rest && *rest) rest = ::strptime(rest, ":%S", &time);
    if (!rest || *rest) throw JourneyError("A time is written 2025-01-31 23:59 or 2025-01-31 23:59:50.");
    // timegm takes the fields as UTC, and Japan is nine hours ahead: 09:00 there is 00:00 UTC on
    // the same day.
    return ::timegm(&time) - japanOffset;
}

void SetClock(Journey& journey, Words& words) {
    const std::string when = words.TakeVerbatim();
    // A leading plus moves the clock on from where it stands. A date sets it outright, and so can
    // also turn it back.
    if (when.starts_with('+')) {
        journey.shared.microseconds += SecondsOf(when) * microsecondsInASecond;
    } else {
        journey.shared.microseconds = UnixSecondsOf(when) * microsecondsInASecond;
    }
}

void Steer(Journey& journey, Words& words) {
    const std::string command = words.TakeVerbatim();
    // Set before the command is sent, so that the journey already expects stalls when the server
    // begins them.
    if (command.starts_with("fail stall")) journey.state.stallsExpected = true;
    journey.Ask("command", command);
}

const Command clock("clock", "+90s|+5m|+2h|+1d | 2025-01-31 23:59", "Moves the clock of device and server; Japan time.",
                    SetClock);

const Command server("server", "COMMAND", "One of docs/server.md, such as `give medal 5000`, `fail drop` or `stop`.",
                     Steer);

const Value held("server", "\"COMMAND\"", "What a command such as \"get level\" or \"requests top\" reads.",
                 [](Journey& journey, Words& words) { return journey.Ask("command", words.Take()); });

}  // namespace
}  // namespace Driver
