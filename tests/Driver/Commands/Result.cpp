// Making up a run that has been played, and reading what the screens round a run draw in pictures.

#include "Driver/Commands/Shell.h"
#include "Model/MainResultData.h"
#include "Scenes/Tutorial/PlayerController.h"
#include "Service/Modal/ModalService.h"
#include "UI/Items/ScoreLayout.h"

namespace Driver {
namespace {

using namespace Zd;

// Enough of every move for any of the first missions.
void CountMoves(MainResultData& run, int count) {
    // The run's doubleJump and springJump are left as they were.
    run.normalJump = run.rolling = run.moveLeft = run.moveRight = run.jumpOver = run.goThrough = count;
}

// The smaller counts are shares of the same number, by whole division: 120 gives 120 normal, 12
// silver, 2 gold and 1 rainbow, while 9 gives only normal ones.
void CountCoins(MainResultData& run, int count) {
    run.normalMunchel = count;
    run.silverMunchel = count / 10;
    run.goldMunchel = count / 50;
    run.rainbowMunchel = count / 100;
}

// Reads pairs of a name and a number until the words run out. The counters are set and not added
// to, so the last of two equal names wins. An unknown name throws, but the pairs before it have
// already been written.
void Played(Journey& /*journey*/, Words& words) {
    MainResultData& run = *MainResultData::instance();
    while (!words.IsEmpty()) {
        const std::string what = words.Take();
        const int count = words.TakeInt();
        if (what == "score") {
            run.score = count;
        } else if (what == "distance") {
            run.distance = count;
        } else if (what == "treasures") {
            run.treasureScore = count;
        } else if (what == "coins") {
            CountCoins(run, count);
        } else if (what == "moves") {
            CountMoves(run, count);
        } else if (what == "booster") {
            // Here the number says which booster, counted from 1: `booster 1` fills the element at
            // 0. The others keep their tallies, so several can be named in one command.
            At(run.boosters, count - 1) = {.count = 1, .point = 360, .triggerCount = 12};
        } else {
            throw JourneyError("A run does not count " + what + ".");
        }
    }
}

std::optional<std::string> ReadDigits(Journey& /*journey*/, Words& words) {
    const Ref<Object> row = World::Find(words.Take());
    if (!row) return std::nullopt;
    // The named object must carry a ScoreLayout, for the component is used without a test.
    return ToString(row->GetComponent<ScoreLayout>()->Shown());
}

std::optional<std::string> ReadPupil(Journey& /*journey*/, Words& words) {
    const std::string what = words.Take();
    const auto runner = World::FindComponent<Scenes::Tutorial::PlayerController>();
    // This comes before the name is looked at, so a wrong name throws only while there is a
    // runner.
    if (!runner) return std::nullopt;
    if (what == "status") return ToString(runner->status());
    if (what == "x") return ToString(runner->Position().x, "0.##");
    if (what == "depth") return ToString(runner->Position().z, "0.##");
    throw JourneyError("The tutorial's runner has no " + what + ".");
}

// Presses back until neither the result scene nor an ordinary dialog has been seen for five looks
// in a row. A single calm look would not do, since a dialog can still open after the scene has
// gone.
void LeaveResult(Journey& journey, Words& /*words*/) {
    constexpr int mostLooks = 200;
    constexpr int calmLooksWanted = 5;
    for (int look = 0, calm = 0; calm < calmLooksWanted; ++look) {
        // The check stands before the look, so exactly 200 looks are made, each followed by `wait
        // 0.5`, before the journey fails.
        if (look == mostLooks) throw JourneyError("The back key does not lead to a quiet home screen.");
        const bool busy = World::FindScene("MainResult") || !ModalService::instance->OpenDialog().empty();
        if (busy) journey.Do("back");
        // One busy look starts the count again: calm, calm, busy, calm leaves it at 1, not 3.
        calm = busy ? 0 : calm + 1;
        journey.Do("wait 0.5");
    }
}

const Command played("played", "[score|distance|treasures|coins|moves|booster N]...",
                     "Fills the prepared run's counters, as if it had been played.", Played);

const Command leaveResult("leave result", "",
                          "Backs out of the result's screens, and of the news that follows on Home.", LeaveResult);

const Value digits("digits", "NAME", "The number in a row of digit pictures.", ReadDigits);

const Value pupil("tutorial", "status|x|depth", "Of the tutorial's runner.", ReadPupil);

const Value timeScale("speed", "", "Of game time: 1, or 0 while it is stopped.",
                      [](Journey&, Words&) { return std::optional(ToString(Time::Scale())); });

}  // namespace
}  // namespace Driver
