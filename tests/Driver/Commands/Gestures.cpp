// What the player does: pointer, keys and focus.

#include "Driver/Pointer.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputQueue.h"
#include "Runtime/Enum.h"

namespace Driver {
namespace {

using namespace Engine;

// In the orders of FlickDirection and EditKey.
NAMED_ENUM(Direction, up, down, left, right);
// `del` is short because delete is a C++ keyword. The names are cast to EditKey by position, so a
// new one must go where EditKey has it.
NAMED_ENUM(KeyName, backspace, del, left, right, home, end, enter);

// At least one frame, however short the time. At 60 steps a second 0.3 s gives 18.
int Frames(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * Time::stepsPerSecond)));
}

Vector2 TakePair(Words& words) {
    const float x = words.TakeNumber();
    return {x, words.TakeNumber()};
}

// A target, or "at X Y".
Vector2 TakePoint(Journey& journey, Words& words, Gesture gesture) {
    // Launched first, since even a bare `at X Y` needs a running game to receive the stroke. Such
    // a point is used as it stands, with no wait for anything to be there.
    journey.Launch();
    return words.TakeIf("at") ? TakePair(words) : AwaitReach(journey, Target(words), gesture);
}

void Tap(Journey& journey, Words& words) {
    const Vector2 point = TakePoint(journey, words, Gesture::Tap);
    // A stroke that ends where it began is a tap.
    Stroke(journey, point, point);
}

void Scroll(Journey& journey, Words& words) {
    const Target list(words);
    if (words.TakeIf("to")) {
        ScrollTo(journey, list, Target(words));
    } else {
        // The sign is turned because the command counts towards the end as positive: `scroll LIST
        // 3` turns the wheel by -3.
        TurnWheel(journey, AwaitReach(journey, list, Gesture::Other), -words.TakeNumber());
    }
}

void Type(Journey& journey, const std::string& text) {
    // Typed text goes to whichever input has the focus, and a tap may need some frames to give it.
    journey.Await([] { return InputQueue::TextFocus().has_value(); }, [] { return "No text input has the focus."; });
    InputQueue::Type(text);
    Drain(journey);
}

const Command tap("tap", "TARGET | at X Y", "Waits until the target can be tapped, and taps it.", Tap);

const Command poke("poke", "TARGET", "Taps where the target is, even if it is covered or not usable.",
                   [](Journey& journey, Words& words) {
                       const Target target(words);
                       // Waits only for the target to be shown, not for it to be within reach as
                       // `tap` does; that is what lets a covered button be poked.
                       journey.Await([&] { return bool(target.Shown()); },
                                     [&] { return target.Name() + " is not shown."; });
                       // Looked up again after the wait. No frame passes in between, so what was
                       // just shown still is.
                       const Vector2 point = ShownPart(*target.Shown())->Center();
                       Stroke(journey, point, point);
                   });

const Command hold("hold", "TARGET SECONDS", "Presses for that long.", [](Journey& journey, Words& words) {
    const Vector2 point = TakePoint(journey, words, Gesture::Tap);
    Stroke(journey, point, point, Frames(words.TakeNumber()));
});

const Command drag("drag", "TARGET DX DY [SECONDS]", "Drags by so many canvas units, y upward, in 0.3 s.",
                   [](Journey& journey, Words& words) {
                       const Vector2 from = TakePoint(journey, words, Gesture::Other);
                       // The pair is an offset from the start, not a place: from (100, 200), `0
                       // 50` ends at (100, 250).
                       const Vector2 to = from + TakePair(words);
                       // The seconds may be left out, so the words are checked for more before a
                       // number is taken.
                       Stroke(journey, from, to, Frames(words.IsEmpty() ? 0.3F : words.TakeNumber()));
                   });

const Command scroll("scroll", "LIST NOTCHES | LIST to TARGET", "Turns the wheel; positive is towards the end.",
                     Scroll);

const Command choose("choose", "TARGET \"OPTION\"", "Opens a drop-down list and taps an option.",
                     [](Journey& journey, Words& words) {
                         // Takes only the target off the words; the option stays for the search
                         // below.
                         Tap(journey, words);
                         // The popup's list has a fixed path, so it is given as words of its own
                         // instead of being read from the line.
                         Words popup("DropdownPopup/list", {});
                         // The option may lie outside the visible part of the list, so it is
                         // scrolled to first. Its whole text must match, or `1` could pick `10`.
                         const Vector2 point =
                             ScrollTo(journey, Target(popup), Target(words, Target::TextMatch::Whole));
                         Stroke(journey, point, point);
                     });

const Command flick("flick", "up|down|left|right", "As the arrow keys do.", [](Journey& journey, Words& words) {
    journey.Launch();
    InputQueue::Flick(static_cast<FlickDirection>(ParseEnum<Direction>(words.Take())));
    Drain(journey);
});

const Command type("type", "\"TEXT\"", "Types into the text input that has the focus.",
                   [](Journey& journey, Words& words) { Type(journey, words.Take()); });

const Command key("key", "enter|backspace|del|left|right|home|end", "An editing key.",
                  [](Journey& journey, Words& words) {
                      InputQueue::Key(static_cast<EditKey>(ParseEnum<KeyName>(words.Take())));
                      Drain(journey);
                  });

const Command fill("fill", "TARGET \"TEXT\"", "Taps a text input, replaces its text and presses enter.",
                   [](Journey& journey, Words& words) {
                       constexpr int longestText = 200;
                       Tap(journey, words);
                       // The tap may have put the caret anywhere, and backspace removes only what
                       // is before it.
                       InputQueue::Key(EditKey::End);
                       // The length of the old text is not asked for, so a fixed number of keys is
                       // sent. A text of more than 200 characters would keep its beginning.
                       for (int i = 0; i < longestText; ++i) InputQueue::Key(EditKey::Backspace);
                       Type(journey, words.Take());
                       journey.Do("key enter");
                   });

const Command back("back", "", "The back key, no sooner after the last than the game heeds it.",
                   [](Journey& journey, Words&) {
                       // Static, so that it carries over from one `back` to the next. It starts at
                       // 0, so the first one does not wait.
                       static double heededFrom = 0;
                       journey.Await([] { return Time::Real() >= heededFrom; },
                                     [] { return "The last back key was too recent."; });
                       // Counted from this key in real time: after a key at 10.0 s the next goes
                       // out at 10.4 s or later.
                       heededFrom = Time::Real() + 0.4;
                       InputQueue::Back();
                       journey.Step(2);
                   });

const Command loseFocus("lose focus", "", "Pauses the application.", [](Journey& journey, Words&) {
    journey.Launch();
    InputQueue::Cancel();
    World::SetPaused(true);
    journey.Step();
});

const Command regainFocus("regain focus", "", "Ends that pause.", [](Journey& journey, Words&) {
    World::SetPaused(false);
    journey.Step();
});

}  // namespace
}  // namespace Driver
