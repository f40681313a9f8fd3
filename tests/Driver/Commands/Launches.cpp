// The device, and starting and ending the game on it.

#include "App/Application.h"
#include "Driver/Journey.h"
#include "Engine/Assets/Package.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Layout/LayoutTemplates.h"
#include "Runtime/Clock.h"
#include "Runtime/Files.h"

namespace Driver {
namespace {

using namespace Engine;

// Guards the settings meant for the next launch: changing them during a run would leave the
// journey's state at odds with the game that is running.
void RequireOff(const Journey& journey) {
    if (journey.IsOn()) throw JourneyError("The game is running already; say this earlier, or after `relaunch`.");
}

// The tests' own layouts come before the game's.
Layout FindLayout(const std::string& name) {
    // A missing file is no error here; the name is then looked up among the game's layouts.
    const auto xml = Runtime::TryReadFile(Runtime::ProgramRoot() / PIRORUN_TEST_LAYOUTS / (name + ".xml"));
    if (!xml) return Resources::GetLayout(name);
    Package& package = Resources::BuiltIn();
    // Expanded with the built-in package, so a test layout can use the game's templates.
    return package.Templates().Expand(*xml, name, package.shared_from_this());
}

void ShowLayout(Journey& journey, Words& words) {
    journey.LaunchWith([] {});
    const Layout shown = FindLayout(words.Take());
    // The old objects go before `Layout` is created, so this loop cannot destroy the new one.
    for (const auto& old : World::ActiveScene()->Children()) old->Destroy();
    const Ref<Object> top = Object::Create("Layout");
    // A layout whose root is a Scene is used as it is; any other gets a canvas here to be drawn
    // on.
    if (shown->tag != "Scene") top->AddComponent<Canvas>();
    Instantiate(shown, top);
    journey.Step(2);
}

// One step is enough, because stepping starts the game if it is off.
const Command launch("launch", "", "Starts the game, as the first line that needs it does.",
                     [](Journey& journey, Words&) { journey.Step(); });

const Command layout("layout", "NAME",
                     "Shows a layout of the game or of tests/layouts by itself; buttons need `services` first.",
                     ShowLayout);

const Command relaunch("relaunch", "", "Quits the game. It starts again with the next line that needs it.",
                       [](Journey& journey, Words&) { journey.EndLaunch(Journey::Ending::Quit); });

const Command kill("kill", "", "The same, without letting it tidy up.",
                   [](Journey& journey, Words&) { journey.EndLaunch(Journey::Ending::Killed); });

const Command crashing("next line crashes", "",
                       "Fails unless the following line ends the game as a crash does; then goes on in a new launch.",
                       [](Journey& journey, Words&) { journey.RunCrashingLine(); });

const Command data("data", "NAME", "Quits, and goes on in that data folder. Journeys begin in `first`.",
                   [](Journey& journey, Words& words) {
                       journey.state.dataName = words.Take();
                       // The name becomes a folder, so it has to be a single plain path segment.
                       // The check comes before EndLaunch, so a refused name does not quit the
                       // game.
                       if (!IsPlainSegment(journey.state.dataName)) throw JourneyError("That is no plain name.");
                       journey.EndLaunch(Journey::Ending::Quit);
                   });

const Command build("build", "debug|release", "The build switches of the next launch.",
                    [](Journey& journey, Words& words) {
                        RequireOff(journey);
                        // `release` is taken off only if `debug` was not there; without either
                        // word the build is release.
                        journey.state.debug = words.TakeIf("debug");
                        if (!journey.state.debug) words.TakeIf("release");
                    });

const Command seed("seed", "NUMBER", "Of the next launch's random numbers.", [](Journey& journey, Words& words) {
    // Comes before the state is touched, so a refused line changes nothing.
    RequireOff(journey);
    journey.state.seed = words.TakeInt();
});

const Command size("size", "WIDTH HEIGHT", "The window, in pixels.", [](Journey& journey, Words& words) {
    // Width is read on its own line because the order in which a call's arguments are evaluated is
    // not fixed, and the two numbers could be swapped.
    const int width = words.TakeInt();
    journey.Resize(width, words.TakeInt());
});

// Works at any time, unlike `build` and `seed`: the clock changes at once, and the journey's state
// keeps the name as well.
const Command zone("zone", "NAME", "The device's time zone, such as UTC. Journeys begin in Asia/Tokyo.",
                   [](Journey& journey, Words& words) { Clock::SetTimeZone(journey.state.timeZone = words.Take()); });

const Command network("network", "on|off", "Whether the device says that it is online.",
                      [](Journey& journey, Words& words) {
                          // Powers the device on without requiring the game to be off, so the
                          // connection can also be cut in the middle of a run.
                          journey.PowerOn();
                          Provided<Platform::Device>().isNetworkReachable = words.TakeIf("on") || !words.TakeIf("off");
                      });

}  // namespace
}  // namespace Driver
