/*
 * Plants a fault at a numbered request and sees the journey through it. `fault` and `errand` fill
 * the errand state in the journey, which the other functions share. Once the server's request
 * count shows that the fault has struck, GiveUp moves the journey on to the next `errand done`.
 * There End goes home, compares the account with the server's, and sends the journey back to the
 * errand's first line if the interrupted errand has not come off.
 */
#include "Driver/Rough/Errands.h"

#include <fmt/format.h>

#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Driver/Rough/WayHome.h"
#include "Platform/Store/Store.h"
#include "Runtime/Provided.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Runtime;

struct Fault {
    std::string order;  // For the server's `fail`.
    int requests = 1;
    // Negative means no kill. Otherwise it is the number of frames let through after the fault has
    // struck.
    int framesToKill = -1;
};

const std::map<std::string, Fault> faults{
    {"refused", {"status=503"}},
    {"cut", {"cut"}},
    {"corrupt", {"corrupt"}},
    {"lost", {"lose"}},
    {"outage", {"lose", 5}},  // As many as the client tries.
    {"killed-waiting", {.framesToKill = 0}},
    {"killed-after", {.framesToKill = 3}},
};

// The server's own count decides, so the fault has struck as soon as the request of that number is
// counted. A first number of zero or less means that nothing is planted.
bool HasStruck(const Journey& journey) {
    const int first = journey.state.errand.firstSpoiled;
    return first > 0 && ParseInt(journey.Ask("command", "requests")) >= first;
}

void Plant(Journey& journey, Words& words) {
    const auto found = faults.find(words.Take());
    if (found == faults.end()) throw JourneyError("There is no such fault.");
    const Fault& fault = found->second;
    const int first = words.TakeInt();
    journey.state.errand = {.firstSpoiled = first, .spoiled = fault.requests, .framesToKill = fault.framesToKill};
    if (fault.order.empty()) return;
    journey.Ask("command", fmt::format("fail {} nth={} times={}", fault.order, first, fault.requests));
    // The damaged download is logged as a failure, which here is the expected outcome.
    if (fault.order == "corrupt") journey.state.allowedFailures.emplace_back("gzip data is damaged");
}

// An identity that has once been saved stays.
void CheckIdentity(Journey& journey) {
    // A missing ID passes only until one has been seen. The first one is kept by try_emplace, and
    // from then on a return to zero fails like any other change.
    const std::int64_t saved = Zd::Common::AppParmanentData::playerId;
    if (saved <= 0 && !journey.state.variables.contains("playerId")) return;
    const std::string& first = journey.state.variables.try_emplace("playerId", std::to_string(saved)).first->second;
    if (first != std::to_string(saved)) throw JourneyError(fmt::format("Player {} has become {}.", first, saved));
}

void CheckAccount(Journey& journey) {
    // The player has been told of it, and the next visit to Home or the shop settles it.
    if (Provided<Platform::Store>().UnconfirmedCount() > 0) return;
    const auto user = Zd::API::APIData::userHolder.GetLoginUser();
    const std::pair<const char*, std::int64_t> figures[] = {{"playerid", Zd::Common::AppParmanentData::playerId.Get()},
                                                            {"ball_free", user->ballFree},
                                                            {"ball_paid", user->ballPaid},
                                                            {"medal", user->medal},
                                                            {"total_exp", user->totalExp}};
    for (const auto& [name, held] : figures) {
        const std::string onServer = journey.Ask("command", std::string("get ") + name);
        if (ParseLong(onServer) == held) continue;
        throw JourneyError(fmt::format("The device has {} {}, and the server {}.", name, held, onServer));
    }
}

void Begin(Journey& journey, Words&) {
    journey.state.errand.firstLine = journey.shared.runningLine;
    journey.state.errand.sealed = false;
}

// Asks once, without waiting. Only Overdue means no; other errors pass through and fail the
// journey.
bool HasComeOff(Journey& journey, const std::string& condition) try {
    journey.Do("expect " + condition + " within 0");
    return true;
} catch (const Overdue&) {
    return false;
}

// The way home comes first, because the account can only be compared once the game is up and at
// rest.
void End(Journey& journey, Words& words) {
    const std::string condition = words.TakeIf("if") ? words.TakeVerbatim() : "";
    GoHome(journey);
    CheckIdentity(journey);
    CheckAccount(journey);
    ErrandState& errand = journey.state.errand;
    // The exchange clears the mark, so each repeat needs an interruption of its own. A sealed
    // errand gets none.
    const bool mayRepeat = std::exchange(errand.interrupted, false) && !errand.sealed;
    if (condition.empty() || HasComeOff(journey, condition)) return;
    if (!mayRepeat) throw JourneyError("The errand has not come off.");
    journey.state.nextLine = errand.firstLine;
}

const Command fault("fault", "refused|cut|corrupt|lost|outage|killed-waiting|killed-after NUMBER",
                    "Plants it at the journey's request or download of that number.", Plant);

const Command errand("errand", "", "Begins what the planted fault may interrupt.", Begin);

const Command seal("errand sealed", "", "From here on it has to come off without a second try, as a payment has.",
                   [](Journey& journey, Words&) { journey.state.errand.sealed = true; });

const Command done("errand done", "[if CONDITION]",
                   "Goes home and compares the account with the server's; repeats an interrupted errand if need be.",
                   End);

}  // namespace

bool Errands::GiveUp(Journey& journey) {
    JourneyState& state = journey.state;
    // Each spoiled request excuses one interruption. With `outage` five are let through and the
    // sixth failure stands; with the other faults the second one does. The count moves only once
    // the fault has struck.
    if (!HasStruck(journey) || state.errand.interruptions++ >= state.errand.spoiled) return false;
    journey.Note("gave up at " + state.lines.at(journey.shared.runningLine).text);
    CheckIdentity(journey);
    state.errand.interrupted = true;
    // The search starts at the running line itself, so an `errand done` that fails is run again.
    // If none follows, at() throws.
    state.nextLine = journey.shared.runningLine;
    while (!state.lines.at(state.nextLine).text.starts_with("errand done")) ++state.nextLine;
    return true;
}

void Errands::KillIfDue(Journey& journey) {
    int& frames = journey.state.errand.framesToKill;
    // The order of the tests matters: the countdown waits for the fault to strike. From 3 the next
    // frames leave 2, 1 and 0, and the fourth one kills; from 0 the first one does. The count then
    // stays at -1, so there is no second kill.
    if (frames >= 0 && HasStruck(journey) && frames-- == 0 && GiveUp(journey)) journey.Kill();
}

}  // namespace Driver
