/*
 * Walks the game back to a working Home by pressing the most promising button again and again.
 * GoHome looks at the screen every 30 frames; while Home is not working, the Walker weighs the
 * reachable controls by name and by earlier tries and presses the cheapest. It ends after several
 * good looks in a row, or throws when the time is up.
 */
#include "Driver/Rough/WayHome.h"

#include <array>

#include "Driver/Rough/Survey.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Widgets/Control.h"
#include "Runtime/Strings.h"
#include "Service/OperationBlockerService.h"
#include "UI/Buttons/NavigationButtons.h"

namespace Driver {
namespace {

using namespace Engine;

constexpr double longestWaySeconds = 600;
constexpr int framesBetweenPresses = 30;
// One good look could fall just before a dialog opens, so this many are needed in a row.
constexpr int calmLooks = 4;

// Home on top is not enough: a dialog would lengthen the place's name, and a time scale other than
// 1 means that the game is paused or not at its normal speed.
bool IsWorkingHome(Journey& journey) {
    Words start("usable buttonMain", {});
    return CurrentPlace(journey) == "Home" && Time::Scale() == 1 && Condition::Run(journey, start);
}

// How many times the ways out are tried before this. What might spend something comes last.
int Reluctance(const Object& object) {
    const std::string name = ToLower(object.name);
    const auto isLike = [&](std::initializer_list<const char*> parts) {
        return std::ranges::any_of(parts, [&](const char* part) { return Contains(name, part); });
    };
    if (object.FindComponent<Zd::UI::ButtonSceneClose>() || isLike({"close", "back", "decline", "cancel", "skip"}))
        return 0;
    if (isLike({"result", "scenechange", "exit", "retry", "totitle", "continue"}) || name == "button") return 0;
    return isLike({"ok", "confirm", "toggle", "pause"}) ? 1 : 3;
}

class Walker {
public:
    explicit Walker(Journey& journey) : journey_(journey) {}

    void PressSomething() {
        std::vector<Spot> spots = FindSpots();
        // Lists and drag areas are spots too, but pressing them leads nowhere.
        std::erase_if(spots, [](const Spot& spot) { return !spot.object->FindComponent<Control>(); });
        // Each press adds one to the cost. A close button at 0 is thus pressed three times before
        // an unknown one at 3 can tie with it, and on a tie the first spot found wins.
        const auto cost = [&](const Spot& spot) { return Reluctance(*spot.object) + tries_[KeyOf(spot)]; };
        if (spots.empty()) return TouchTheScreen();
        // A better button may be on its way.
        const Spot best = std::ranges::min(spots, {}, cost);
        // At reluctance 0 it presses at once, at 1 after two idle looks, at 3 after six. A press
        // starts the count again.
        if (hesitations_++ >= Reluctance(*best.object) * 2) Press(best);
    }

private:
    // The text is part of the key, so a button with a new label counts as untried.
    std::string KeyOf(const Spot& spot) const { return spot.object->Path() + TextUnder(*spot.object); }

    void Press(const Spot& spot) {
        ++tries_[KeyOf(spot)];
        hesitations_ = 0;
        journey_.Note(CurrentPlace(journey_) + ": homeward, tap " + spot.object->name);
        Stroke(journey_, spot.point, spot.point);
        journey_.Step();
        if (InputQueue::TextFocus()) Retype();
    }

    void Retype() {
        InputQueue::Key(EditKey::End);
        // Backspace deletes before the caret, hence End first. Thirty presses clear a text of up
        // to that length.
        for (int i = 0; i < 30; ++i) InputQueue::Key(EditKey::Backspace);
        InputQueue::Type("ミルク");
        InputQueue::Key(EditKey::Enter);
        Drain(journey_);
    }

    // A tap and the four flicks in turn, for what has no widget.
    void TouchTheScreen() {
        static const std::array<Vector2, 5> travels{{{0, 0}, {-200, 0}, {200, 0}, {0, 200}, {0, -200}}};
        const Vector2 centre = Screen::Size() / 2.F;
        Stroke(journey_, centre, centre + travels.at(touches_++ % travels.size()), 4);
    }

    Journey& journey_;
    std::map<std::string, int> tries_;
    int hesitations_ = 0;
    std::size_t touches_ = 0;
};

const Command goHome("go home", "", "Presses what is on the screen until Home is up and works.",
                     [](Journey& journey, Words&) { GoHome(journey); });

const Command jam("jam", "", "Leaves the screen blocked, as a faulty flow would.",
                  [](Journey&, Words&) { Zd::Service::OperationBlockerService::OperationBlock(true); });

}  // namespace

void GoHome(Journey& journey) {
    journey.Launch();
    Walker walker(journey);
    const double deadline = Time::Real() + longestWaySeconds;
    // A look that finds Home not working sets the count back to zero and presses something. During
    // calm looks nothing is pressed, so Home is not disturbed.
    for (int calm = 0; calm < calmLooks; journey.Step(framesBetweenPresses)) {
        if (Time::Real() > deadline) throw JourneyError("There is no way on from " + CurrentPlace(journey) + ".");
        calm = IsWorkingHome(journey) ? calm + 1 : 0;
        if (calm == 0) walker.PressSomething();
    }
}

}  // namespace Driver
