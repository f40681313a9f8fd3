// Screenshots, and the account of the scenes and dialogs that they show.

#include <iostream>

#include "Driver/Journey.h"
#include "Runtime/Files.h"
#include "Runtime/Strings.h"
#include "Service/Modal/ModalService.h"
#include "Service/Scene/SceneService.h"
#include "Service/ServiceInitializer.h"
#include "Service/Touch/TapEffectManager.h"

namespace Driver {
namespace {

using namespace Engine;
using namespace Zd::Service;

void ShowTapEffects(bool shown) {
    // Without a living manager there are no sparkles to hide, and nothing is done.
    if (TapEffectManager::isAlive()) TapEffectManager::instance()->GetObject()->SetActive(shown);
}

// A scene counts only while no dialog hides it.
std::string ScreenOnTop() {
    if (ServiceInitializer::isRunning()) {
        // The first name that is not empty wins, so an error dialog goes before an ordinary one.
        // The services must be running, as both instances are used here.
        for (const auto& name : {ModalErrorService::instance->OpenDialog(), ModalService::instance->OpenDialog()}) {
            if (!name.empty()) return name;
        }
    }
    return World::Root()->Children().back()->name;
}

// The sparkles are off only while the picture is taken. The screen's name is kept as well, for the
// account that `every screen shot` reads later.
void TakeShot(Journey& journey, Words& words) {
    journey.Launch();
    ShowTapEffects(false);
    const std::string file = journey.Shot(words.Take());
    ShowTapEffects(true);
    // A file shot twice is listed once, at its first place, so the contact sheet does not repeat
    // it.
    if (!std::ranges::count(journey.state.shots, file)) journey.state.shots.push_back(file);
    journey.state.screensShot.insert(ScreenOnTop());
    std::cout << "shot " << file << std::endl;
}

// Starts from the names of all dialogs and scenes, and strikes off the exceptions and whatever the
// tours have shown. What remains is the failure's message.
void RequireEveryScreen(Journey& journey, Words& words) {
    std::vector<std::string> missing = ModalRegistry::Names();
    for (const Scene scene : MembersOf<Scene>()) missing.push_back(NameOf(scene));
    if (words.TakeIf("except")) {
        while (!words.IsEmpty()) std::erase(missing, words.Take());
    }
    // Only folders directly below the shots folder count as tours; files beside them are passed
    // over.
    for (const auto& tour : std::filesystem::directory_iterator(journey.state.shotsFolder)) {
        if (!tour.is_directory()) continue;
        // A tour without a list reads as empty and strikes nothing off. A name that is not in
        // `missing` does no harm either.
        for (const auto& name : Split(TryReadFile(tour.path() / screensFile).value_or(""), "\n"))
            std::erase(missing, name);
    }
    if (!missing.empty()) throw JourneyError("No tour has a shot of " + Join(", ", missing) + ".");
}

const Command shot("shot", "NAME | PATH",
                   "Saves a screenshot without the taps' sparkles, which also goes on the journey's contact sheet.",
                   TakeShot);

const Command afresh("afresh", "[FOLDER]",
                     "Goes on with a new server, device and clock; further shots go to that subfolder.",
                     [](Journey& journey, Words& words) {
                         // Set before the launch ends, so that the folder is known when the next
                         // tour begins. Without a word it is ".", the shots folder itself.
                         journey.state.nextTour = words.IsEmpty() ? "." : words.Take();
                         journey.EndLaunch(Journey::Ending::Quit);
                     });

const Command everyScreen("every screen shot", "[except NAME...]",
                          "Fails if a scene or dialog is in none of the shots in the subfolders.", RequireEveryScreen);

}  // namespace
}  // namespace Driver
