/*
 * Passes scene switches, the current scene and the switch events on to the scene service, with an
 * answer ready for when it is not running. A switch then finishes without doing anything, and its
 * handler is not called; otherwise the task lasts until the service's own has finished. Restart is
 * the exception and works without the service.
 */
#include "Service/Manager/Scenes.h"

namespace Zd::Service::Manager {

Task<> LoadScene(Scene scene, AsyncEventHandlerLoad beforeLoad) {
    if (SceneService::isAlive()) co_await SceneService::instance->LoadScene(scene, std::move(beforeLoad));
}

Task<> LoadSceneAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad) {
    if (SceneService::isAlive()) co_await SceneService::instance->LoadSceneAdditive(scene, std::move(beforeLoad));
}

Task<> UnloadAndLoadScene(Scene scene, AsyncEventHandlerLoad beforeLoad) {
    if (SceneService::isAlive()) co_await SceneService::instance->UnloadAndLoadScene(scene, std::move(beforeLoad));
}

Task<> UnloadAndLoadSceneAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad) {
    if (SceneService::isAlive())
        co_await SceneService::instance->UnloadAndLoadSceneAdditive(scene, std::move(beforeLoad));
}

Task<> UnloadScene() {
    if (SceneService::isAlive()) co_await SceneService::instance->UnloadScene();
}

Task<> Restart() {
    // Without the service LoadScene would do nothing, and while a switch runs a second one is not
    // asked of it. In both cases World loads the splash scene directly.
    const bool canSwitch = SceneService::isAlive() && !SceneService::isRunning();
    return canSwitch ? LoadScene(Scene::SplashDummy) : World::LoadScene(NameOf(Scene::SplashDummy));
}

Scene currentScene() {
    // SplashDummy also stands for a stopped service, so this answer alone does not tell the two
    // apart.
    return SceneService::isAlive() ? SceneService::instance->currentScene : Scene::SplashDummy;
}

Scene currentSceneAdditive() {
    return SceneService::isAlive() ? SceneService::instance->currentSceneAdditive : Scene::SplashDummy;
}

bool isSceneAdditive() {
    return SceneService::isAlive() && SceneService::instance->isSceneAdditive;
}

Stream<Scene> onLoadSceneStart() {
    return SceneService::StreamOf(&SceneService::loadSceneStart);
}

Stream<Scene> onLoadSceneEnd() {
    return SceneService::StreamOf(&SceneService::loadSceneEnd);
}

Stream<Scene> onLoadSceneAdditiveStart() {
    return SceneService::StreamOf(&SceneService::loadSceneAdditiveStart);
}

Stream<Scene> onLoadSceneAdditiveEnd() {
    return SceneService::StreamOf(&SceneService::loadSceneAdditiveEnd);
}

Stream<Scene> onUnloadSceneStart() {
    return SceneService::StreamOf(&SceneService::unloadSceneStart);
}

Stream<Scene> onUnloadSceneEnd() {
    return SceneService::StreamOf(&SceneService::unloadSceneEnd);
}

}  // namespace Zd::Service::Manager
