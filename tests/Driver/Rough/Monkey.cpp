// A seeded monkey: it does what a player could, with no sense and no patience.

#include <array>

#include <fmt/format.h>
#include <unistd.h>

#include "Driver/Rough/Survey.h"
#include "Driver/Rough/WayHome.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputQueue.h"
#include "Runtime/Random.h"

namespace Driver {
namespace {

using namespace Engine;

// The way on is checked when the monkey has been in one place for this long, and whenever it likes.
constexpr double longestStaySeconds = 30;
// A relaunch would hide a dead end, so there is none this long after the last change of place.
constexpr double latestRelaunchSeconds = 3;
// The alarm is set anew before each action. If one hangs, SIGALRM comes, which by default ends the
// process.
constexpr unsigned longestActionSeconds = 200;  // Of the machine's time.

const std::vector<std::string> texts{"ミルク",    "1",
                                     "12",        "100000001",
                                     "100000002", "999999999999999999999",
                                     "-1",        "0",
                                     " ",         "　",
                                     "{0}{",      "%s%n",
                                     "<b>x</b>",  "\\n",
                                     "うんえい",  "'; DROP TABLE players;--",
                                     "ｱｲｳ ﾞ",     "ながいながいながいながいなまえ"};

const std::vector<std::string> keys{"enter", "enter", "backspace", "del", "left", "right", "home", "end"};
const std::vector<std::string> directions{"up", "down", "left", "right"};
const std::vector<std::string> lines{"latency 0", "latency 6", "latency 30"};
// Script lines like those above, handed to the journey as they stand.
const std::vector<std::string> mishaps{"server fail drop",
                                       "server fail lose",
                                       "server fail cut times=2",
                                       "server fail status=503 times=5",
                                       "clock +5m",
                                       "clock +3h",
                                       "clock +1d",
                                       "clock +8d",
                                       "size 750 1334",
                                       "size 1200 700",
                                       "size 300 700",
                                       "ads A failed",
                                       "ads A watched",
                                       "ads B empty",
                                       "store fail PaymentDeclined"};

// A run is two taps among the many of Home, and half of the game.
float Appeal(const Object& object) {
    return object.name == "buttonMain" || object.name == "buttonRunStart" ? 5 : 1;
}

// Plays one launch. Each turn of Play acts, lets some frames pass and then looks where it has got
// to. Place, tap counts and ending belong to this launch alone, while the frames left are kept in
// the journey's state and outlive it.
class Monkey {
public:
    // The launch number shifts the seed, so that a relaunch does not repeat the same actions, yet
    // the same seed plays the same run. Seed 2 in launch 3 gives 2 * 7919 + 3 = 15841.
    explicit Monkey(Journey& journey)
        : journey_(journey), random_(static_cast<std::uint64_t>(journey.state.seed) * 7919 + journey.state.launches) {}

    // Until the frames are used up, or the launch has to end.
    void Play() {
        // Latency holds for one launch only, so each launch draws its own.
        Say(random_.Pick(lines));
        haste_ = random_.Range(0.2F, 0.95F);
        int& framesLeft = journey_.state.monkeyFramesLeft;
        while (framesLeft > 0 && !ending_) {
            ::alarm(longestActionSeconds);
            // Frames are counted by the clock and not by the pause, since some actions, such as
            // going home, step the game themselves.
            const auto before = Time::FrameCount();
            Act();
            journey_.Step(Pause());
            framesLeft -= static_cast<int>(Time::FrameCount() - before);
            // The game may quit of its own accord, for example after a back key. That ends the
            // launch too.
            if (World::IsQuitting()) ending_ = "relaunch";
            // Looking around may start the walk home, which makes no sense in a launch about to
            // end.
            if (!ending_) LookAround();
        }
        // The ending is itself a command, `kill` or `relaunch`, and is run last.
        if (ending_) Say(*ending_);
    }

    bool HasEndedLaunch() const { return ending_.has_value(); }

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    // The weights add up to 982, so a tap on a spot comes about 63 times in 100 and a relaunch
    // about 4 times in 1000. While a text field has the focus, seven in ten actions go straight to
    // the keyboard.
    void Act() {
        static constexpr std::array<Habit, 12> habits{{{620, &Monkey::TapASpot},
                                                       {60, &Monkey::TapAnywhere},
                                                       {60, &Monkey::Drag},
                                                       {30, &Monkey::Wheel},
                                                       {90, &Monkey::Flick},
                                                       {60, &Monkey::Back},
                                                       {20, &Monkey::Type},
                                                       {15, &Monkey::LookAway},
                                                       {10, &Monkey::MeetMishap},
                                                       {10, &Monkey::Draw},
                                                       {4, &Monkey::Relaunch},
                                                       {3, &Monkey::CheckWayOn}}};
        if (InputQueue::TextFocus() && random_.Value() < 0.7F) return Type();
        const auto weightOf = [](const Habit& habit) { return static_cast<float>(habit.weight); };
        (this->*PickBy(habits, weightOf).act)();
    }

    // Picks an item with a chance in proportion to its weight. With weights 5, 1 and 1 a draw of
    // 5.5 leaves 0.5 after the first item and -0.5 after the second, which is taken. The items
    // must not be empty.
    template <class Sequence, class Weight>
    const Sequence::value_type& PickBy(const Sequence& items, Weight weightOf) {
        float total = 0;
        for (const auto& item : items) total += weightOf(item);
        float left = random_.Range(0.F, total);
        for (const auto& item : items) {
            left -= weightOf(item);
            if (left < 0) return item;
        }
        // Reached when rounding, or a draw equal to the total, leaves nothing below zero.
        return items.back();
    }

    // Often none, so that a second action meets the first one's consequences half done.
    int Pause() { return random_.Value() < haste_ ? random_.Range(1, 4) : random_.Range(4, 40); }

    void LookAround() {
        if (const std::string place = CurrentPlace(journey_); place != place_) {
            place_ = place;
            arrived_ = Time::Real();
        }
        // Main may last 90 seconds, other places 30. The check sets the arrival anew, so it does
        // not come again after the very next action.
        if (Time::Real() - arrived_ > longestStaySeconds * (place_ == "Main" ? 3 : 1)) CheckWayOn();
    }

    void Note(const std::string& action) const { journey_.Note(place_ + ": " + action); }

    void Say(const std::string& line) {
        Note(line);
        journey_.Do(line);
    }

    // Braces fix the order of the two draws, x before y. As arguments of a function call they
    // could be drawn in either order, and a seed would not play the same everywhere.
    Vector2 AnyPoint() { return Screen::Size() * Vector2{random_.Value(), random_.Value()}; }

    // What it has pressed least attracts it most, which takes it to the far corners.
    void TapASpot() {
        const std::vector<Spot> spots = FindSpots();
        if (spots.empty()) return TapAnywhere();
        // Counted by place and path together, so the same button under another dialog is new
        // again. An ordinary spot weighs 1 at first, 1/3 after one tap and 1/5 after two; the
        // run's buttons start at 5 and are down to 1 after two.
        const auto taps = [&](const Spot& spot) -> int& { return taps_[place_ + spot.object->Path()]; };
        const Spot& spot = PickBy(
            spots, [&](const Spot& each) { return Appeal(*each.object) / static_cast<float>(1 + 2 * taps(each)); });
        ++taps(spot);
        Note("tap " + spot.object->name);
        // One tap in twenty is held for 70 frames, to try long presses.
        Stroke(journey_, spot.point, spot.point, random_.Value() < 0.05F ? 70 : 1);
    }

    void TapAnywhere() {
        const Vector2 point = AnyPoint();
        Say(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    }

    void Drag() {
        const Vector2 from = AnyPoint();
        // The travel is the difference of two points on the screen, so the drag also ends on it.
        const Vector2 by = AnyPoint() - from;
        Say(fmt::format("drag at {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, by.x, by.y, random_.Value() / 2));
    }

    void Wheel() {
        const int notches = random_.Range(-20, 20);
        Note(fmt::format("wheel {}", notches));
        // The pointer moves first, so that the wheel turns over the new point. Both go straight
        // into the queue, without TurnWheel's wait for the list to come to rest.
        InputQueue::Move(AnyPoint());
        InputQueue::Wheel(static_cast<float>(notches));
    }

    void Flick() { Say("flick " + random_.Pick(directions)); }

    void Back() {
        Note("back");
        InputQueue::Back();
    }

    void Type() {
        // Text is typed only into a field with the focus; otherwise, and in four of ten cases even
        // then, a key is pressed.
        const bool types = InputQueue::TextFocus() && random_.Value() < 0.6F;
        Say(types ? "type \"" + random_.Pick(texts) + "\"" : "key " + random_.Pick(keys));
    }

    void LookAway() {
        // Half the time a finger is still down when the focus goes, as no release is queued here.
        if (random_.Value() < 0.5F) InputQueue::Press(AnyPoint());
        Say("lose focus");
        journey_.Step(Pause());
        Say("regain focus");
    }

    void MeetMishap() { Say(random_.Pick(mishaps)); }

    void Draw() {
        Note("draw");
        journey_.Draw();
    }

    void Relaunch() {
        // Does nothing unless the place has just changed or the way home has just been walked.
        // Three in ten of these endings are kills.
        if (Time::Real() - arrived_ < latestRelaunchSeconds) ending_ = random_.Value() < 0.3F ? "kill" : "relaunch";
    }

    void CheckWayOn() {
        GoHome(journey_);
        arrived_ = Time::Real();
    }

    Journey& journey_;
    Random random_;
    float haste_ = 0;
    std::string place_;
    // Puts the arrival outside the relaunch window, so the first action cannot end the launch
    // before a place has been seen.
    double arrived_ = -latestRelaunchSeconds;
    std::map<std::string, int> taps_;
    std::optional<std::string> ending_;
};

void PlayMonkey(Journey& journey, Words& words) {
    JourneyState& state = journey.state;
    const int frames = words.TakeInt();
    // Frames left by the last launch are played on, and only a count of zero takes the full
    // number. Hence the floor of 1 below: with zero the resumed line would start all over.
    if (state.monkeyFramesLeft <= 0) state.monkeyFramesLeft = frames;
    journey.Step();
    Monkey monkey(journey);
    monkey.Play();
    if (!monkey.HasEndedLaunch()) return GoHome(journey);
    // The next launch takes up this line again.
    state.monkeyFramesLeft = std::max(1, state.monkeyFramesLeft);
    state.nextLine = journey.shared.runningLine;
}

const Command monkey("monkey", "FRAMES", "Plays at random for that long, and must find the way home.", PlayMonkey);

}  // namespace
}  // namespace Driver
