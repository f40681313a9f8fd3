/*
 * Performs scene switches one at a time. The public methods pass their steps to Switch, which
 * turns away a second switch and settles the state after a failure; they announce the end only if
 * it returns true. currentSceneAdditive and prevSceneAdditive work as a stack two deep, with
 * SplashDummy for an empty place.
 */
#include "Service/Scene/SceneService.h"

namespace Zd::Service {

void SceneService::Awake() {
    // An active scene whose name is not in the enum counts as SplashDummy.
    currentScene = TryParseEnum<Scene>(World::ActiveScene()->name).value_or(Scene::SplashDummy);
    Watch(loadSceneAdditiveStart, [this] { isSceneAdditive = true; });
    Watch(unloadSceneEnd, [this] { isSceneAdditive = false; });
}

// Runs the steps under the flag, and tells whether it did. Steps that never end keep the flag until the restart.
Task<bool> SceneService::Switch(LoadSceneMode mode, std::function<Task<>()> steps) {
    if (std::exchange(switching_, true)) co_return false;
    try {
        co_await steps();
    } catch (...) {
        SettleAfterFailure();
        switchFailed.OnNext(mode);
        throw;
    }
    // Lowered before the caller announces the end, so a listener there can start the next switch.
    switching_ = false;
    co_return true;
}

// A swap may have failed between its unload and its load.
void SceneService::SettleAfterFailure() {
    switching_ = false;
    // Popped only if the top scene is really gone. If Gacha lay over Option and the swap failed
    // after unloading Gacha, Option becomes the top again.
    if (!World::FindScene(NameOf(currentSceneAdditive))) PopAdditive();
    isSceneAdditive = currentSceneAdditive != Scene::SplashDummy;
}

Task<> SceneService::LoadScene(Scene scene, AsyncEventHandlerLoad beforeLoad) {
    // The steps refer to this coroutine's parameters, which stay alive because Switch is awaited
    // here.
    if (co_await Switch(LoadSceneMode::Single, [&] { return LoadSingle(scene, beforeLoad, false); })) {
        loadSceneEnd.OnNext(scene);
    }
}

Task<> SceneService::UnloadAndLoadScene(Scene scene, AsyncEventHandlerLoad beforeLoad) {
    if (co_await Switch(LoadSceneMode::Single, [&] { return LoadSingle(scene, beforeLoad, true); })) {
        loadSceneEnd.OnNext(scene);
    }
}

Task<> SceneService::LoadSceneAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad) {
    if (co_await Switch(LoadSceneMode::Additive, [&] { return LoadAdditive(scene, beforeLoad, false); })) {
        loadSceneAdditiveEnd.OnNext(scene);
    }
}

Task<> SceneService::UnloadAndLoadSceneAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad) {
    if (co_await Switch(LoadSceneMode::Additive, [&] { return LoadAdditive(scene, beforeLoad, true); })) {
        loadSceneAdditiveEnd.OnNext(scene);
        // Until here currentSceneAdditive names the replaced scene, even for listeners of the end.
        // prevSceneAdditive is untouched, as the scene beneath stays.
        currentSceneAdditive = scene;
    }
}

Task<> SceneService::UnloadScene() {
    if (co_await Switch(LoadSceneMode::Additive, [this] { return UnloadAdditive(); })) {
        // Announced before the pop, while currentSceneAdditive still names the scene that has
        // gone.
        unloadSceneEnd.OnNext(currentSceneAdditive);
        PopAdditive();
    }
}

Task<> SceneService::LoadSingle(Scene scene, AsyncEventHandlerLoad beforeLoad, bool unloadsTop) {
    if (PreLoadScene) co_await PreLoadScene(scene);
    if (unloadsTop) {
        co_await UnloadTop();
        unloadSceneEnd.OnNext(currentSceneAdditive);
        PopAdditive();
    }
    loadSceneStart.OnNext(scene);
    if (beforeLoad) co_await beforeLoad();
    co_await World::LoadScene(NameOf(scene));
    // Changed only after the load, so loadSceneStart listeners and beforeLoad still see the old
    // scene.
    currentScene = scene;
    if (PostLoadScene) co_await PostLoadScene(scene);
}

Task<> SceneService::LoadAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad, bool replacesTop) {
    if (PreLoadSceneAdditive) co_await PreLoadSceneAdditive(scene);
    if (replacesTop) {
        co_await UnloadTop();
        unloadSceneEnd.OnNext(currentSceneAdditive);
    }
    loadSceneAdditiveStart.OnNext(scene);
    if (beforeLoad) co_await beforeLoad();
    co_await World::LoadScene(NameOf(scene), LoadSceneMode::Additive);
    // Pushes the new scene: loading Gacha over Option makes Gacha current and Option previous. A
    // swap skips this, or the unloaded scene would become the previous one.
    if (!replacesTop) prevSceneAdditive = std::exchange(currentSceneAdditive, scene);
    if (PostLoadSceneAdditive) co_await PostLoadSceneAdditive(scene);
}

Task<> SceneService::UnloadAdditive() {
    if (PreUnloadSceneAdditive) co_await PreUnloadSceneAdditive(currentSceneAdditive);
    co_await UnloadTop();
    if (PostUnloadSceneAdditive) co_await PostUnloadSceneAdditive(currentSceneAdditive);
}

Task<> SceneService::UnloadTop() {
    unloadSceneStart.OnNext(currentSceneAdditive);
    return World::UnloadScene(NameOf(currentSceneAdditive));
}

void SceneService::PopAdditive() {
    // Gacha over Option becomes Option over SplashDummy; one more pop leaves both places empty.
    currentSceneAdditive = std::exchange(prevSceneAdditive, Scene::SplashDummy);
}

}  // namespace Zd::Service
