// The home screen and the way into a run.

#include "API/Endpoints/CollectionEndpoints.h"
#include "Common/AppParmanentData.h"
#include "Driver/Commands/Shell.h"
#include "Driver/Target.h"
#include "Model/MainResultData.h"
#include "View/Home/LoginEventForms.h"

namespace Driver {
namespace {

using namespace Zd::Common;
using Reading = std::optional<std::string>;

// There is a number to read from the start, so `expect held booster` alone holds at once; give the
// id to wait for a change.
const Value heldBooster("held booster", "", "The id of the booster that the run menu holds.",
                        [](Journey&, Words&) { return std::to_string(AppParmanentData::runMenuBoosterId); });

const Value startBooster("start booster", "", "The id of the booster that the run began with.", [](Journey&, Words&) {
    return std::to_string(Zd::Model::MainResultData::instance()->startBooster);
});

// The return type is spelled out because the lambda returns both nullopt and a string, which
// cannot be deduced as one type.
const Value placeX("x", "TARGET", "How far right of its parent's pivot it is.", [](Journey&, Words& words) -> Reading {
    const std::vector<Ref<Object>> matches = Target(words).Matches();
    // No match is no value rather than an error, so `expect` goes on waiting until the object
    // appears.
    if (matches.empty()) return std::nullopt;
    // Of several matches the last one counts. The position is rounded, so 12.4 reads as `12`.
    return std::to_string(std::lround(matches.back()->transform.LocalPosition().x));
});

const Command wear("wear", "ID", "Asks the server for that costume, and does not wait.", [](Journey&, Words& words) {
    Zd::API::APIUserCosplayEquip request;
    request.cosplayId = words.TakeInt();
    // The task is let go, so the line ends before the answer is in. What depends on the new
    // costume has to be awaited with `expect`.
    Runtime::Forget(request.SendRequest());
});

const Command homePanels("home panels", "on|off", "The three debug switches of the home screen.",
                         [](Journey&, Words& words) {
                             // Only the exact word `on` switches them on.
                             const bool on = words.Take() == "on";
                             AppParmanentData::debugTopUFOGrid = on;
                             AppParmanentData::debugTopUFOSetting = on;
                             AppParmanentData::debugTopAdPlayView = on;
                         });

const Command announcePrizes("announce prizes", "", "Opens a ranking's result with a prize of every kind.",
                             [](Journey& journey, Words&) {
                                 // The form is filled by position, so these values have to keep
                                 // the order in which the form takes them.
                                 OpenDialog(journey,
                                            Zd::View::ModalRankingResultForm{5, 1, 1234567, "だい54かい ランキング",
                                                                             300, 12000, 1013, 1, 2015, 2});
                             });

}  // namespace
}  // namespace Driver
