// The game's scenes and dialogs by name.

#include "Driver/Commands/Shell.h"

#include "Runtime/Strings.h"
#include "Service/Loading/LoadingAdditiveService.h"
#include "Service/Loading/LoadingService.h"
#include "Service/Manager.h"
#include "Service/Modal/ModalService.h"
#include "Service/ServiceInitializer.h"

namespace Driver {
namespace {

using namespace Engine;
using namespace Zd::Service;
using Reading = std::optional<std::string>;

bool IsSettled() {
    // The order matters: the loading services' instances are used only after the initializer has
    // said that the services run.
    return ServiceInitializer::isRunning() && !SceneService::isRunning() && !LoadingService::instance->IsShown() &&
           !LoadingAdditiveService::instance->IsShown();
}

void AwaitSettled(Journey& journey) {
    journey.Await(IsSettled, [] { return "A scene is still loading."; });
}

Reading TopScene(Journey&, Words&) {
    // A game launched without its services has no loading screens to wait for, so its top scene is
    // named at once.
    if (ServiceInitializer::isRunning() && !IsSettled()) return std::nullopt;
    // The last child of the root is the scene on top.
    return World::Root()->Children().back()->name;
}

Reading TopDialog(Journey&, Words&) {
    if (!ServiceInitializer::isRunning()) return std::nullopt;
    const std::string error = ModalErrorService::instance->OpenDialog();
    // An error dialog is named before an ordinary one, even if both are open.
    const std::string name = error.empty() ? ModalService::instance->OpenDialog() : error;
    return name.empty() ? std::nullopt : Reading(name);
}

// The loader is a template argument, so one body serves both `open scene` and `add scene`.
template <Task<> (*load)(Scene, AsyncEventHandlerLoad)>
void OpenScene(Journey& journey, Words& words) {
    const auto scene = ParseEnum<Scene>(words.Take());
    StartServices(journey);
    // Another load may still be going on, and the new one should not begin in the middle of it.
    AwaitSettled(journey);
    // The task is not waited for, as the command only begins the load. The one step after it lets
    // the game take the load up before the next command looks.
    Forget(load(scene, {}));
    journey.Step();
}

const Value scene("scene", "", "The scene on top, once its loading screen has gone.", TopScene);
const Value dialog("dialog", "", "The layout of the dialog on top, once it has opened.", TopDialog);

const Command services("services", "", "Starts the game's services in an empty scene, with no request made.",
                       [](Journey& journey, Words&) { StartServices(journey); });

const Command openScene("open scene", "NAME", "Begins to load it in place of the others.",
                        OpenScene<Manager::LoadScene>);
const Command addScene("add scene", "NAME", "Begins to load it over the others.",
                       OpenScene<Manager::LoadSceneAdditive>);

const Command assumeScene("assume scene", "NAME", "Makes the services, such as the back key, act as in that scene.",
                          [](Journey& journey, Words& words) {
                              // The service has to exist before its scene can be set. Only the
                              // field changes, and nothing is loaded.
                              StartServices(journey);
                              SceneService::instance->currentScene = ParseEnum<Scene>(words.Take());
                          });

const Command openDialog("open dialog", "NAME", "Opens it with an empty form.", [](Journey& journey, Words& words) {
    const SharedForm form = ModalRegistry::MakeForm(words.Take());
    // An unknown name gives no form, and the message then lists the names that can be used.
    if (!form) throw JourneyError("The dialogs are " + Join(", ", ModalRegistry::Names()) + ".");
    OpenDialog(journey, form);
});

const Command closeDialogs("close dialogs", "", "Closes the ordinary dialog and those that wait.",
                           [](Journey& journey, Words&) {
                               Manager::Modal::CloseAll();
                               // CloseAll is followed by a check through the journey, so the
                               // command ends only when no dialog is reported any more.
                               journey.Do("expect no dialog");
                           });

}  // namespace

void StartServices(Journey& journey) {
    journey.LaunchWith(ServiceInitializer::StartUp);
    // Also passed when the game had been launched before, so callers can use the services as soon
    // as this returns.
    journey.Await(ServiceInitializer::isRunning, [] { return "The services have not started."; });
}

// The services must run and the scenes be settled before the dialog is created. The form's
// ResourcePath is the name that TopDialog is then expected to give.
void OpenDialog(Journey& journey, const SharedForm& form) {
    StartServices(journey);
    AwaitSettled(journey);
    Manager::Modal::Create(form);
    journey.Do("expect dialog " + form->ResourcePath);
}

}  // namespace Driver
