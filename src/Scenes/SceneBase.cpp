/*
 * Runs a scene controller's start and catches its failures, whether they come at once from OnAwake
 * or later from a routine given to SetUp. Both paths go through GiveUp and then rethrow.
 */
#include "Scenes/SceneBase.h"

#include "Service/RequestConnectService.h"
#include "Service/ServiceInitializer.h"

namespace Zd::Scenes {
namespace {

Task<> CloseAdditive(Ref<Object> scene) {
    Manager::Request::ConnectEnd();
    // A scene change under way must finish before this scene is unloaded.
    co_await WaitWhile(SceneService::isRunning);
    if (scene) co_await Manager::UnloadScene();
    Manager::LoadingAdditiveEnd();
}

}  // namespace

void SceneBase::Awake() {
    if (!ServiceInitializer::isRunning()) {
        Forget(World::LoadScene(NameOf(Scene::Splash)));
        SetEnabled(false);
        return;
    }
    try {
        OnAwake();
    } catch (...) {
        GiveUp();
        throw;
    }
}

void SceneBase::SetUp(Routine routine) {
    StartRoutine(Supervise(std::move(routine)));
}

Routine SceneBase::Supervise(Routine routine) {
    try {
        co_await std::move(routine);
    } catch (...) {
        GiveUp();
        throw;
    }
}

void SceneBase::GiveUp() const {
    // Climbs to the object just below the root, which stands for the whole scene.
    Ref<Object> scene = GetObject();
    while (scene->Parent() != World::Root()) scene = scene->Parent();
    if (scene == World::ActiveScene()) return Manager::ShowReboot();
    Forget(CloseAdditive(scene));
}

}  // namespace Zd::Scenes
