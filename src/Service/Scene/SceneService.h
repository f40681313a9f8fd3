#pragma once

// Performs one scene switch at a time and announces its phases. What a switch does to input, dialogs and loading
// screens is attached to these streams by ServiceInitializer. Screens go through Manager.

#include "Service/Scene/Scene.h"
#include "Service/ServiceBase.h"

namespace Zd::Service {

// Awaited after a switch has been announced and before the new scene loads.
using AsyncEventHandlerLoad = std::function<Task<>()>;
using AsyncEventHandlerScene = std::function<Task<>(Scene)>;

class SceneService : public ServiceBase<SceneService> {
public:
    static constexpr auto objectName = "SceneService__";

    // Whether a switch is in progress. Another one asked for meanwhile ends at once, without effect.
    static bool isRunning() { return instance && instance->switching_; }

    Task<> LoadScene(Scene scene, AsyncEventHandlerLoad beforeLoad);
    Task<> LoadSceneAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad);
    Task<> UnloadScene();
    Task<> UnloadAndLoadScene(Scene scene, AsyncEventHandlerLoad beforeLoad);
    Task<> UnloadAndLoadSceneAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad);

    Scene currentScene = Scene::SplashDummy;
    Scene currentSceneAdditive = Scene::SplashDummy;
    Scene prevSceneAdditive = Scene::SplashDummy;
    // Set when an additive load starts, cleared when an unload ends.
    bool isSceneAdditive = false;

    Subject<Scene> loadSceneStart, loadSceneEnd;
    Subject<Scene> loadSceneAdditiveStart, loadSceneAdditiveEnd;
    Subject<Scene> unloadSceneStart, unloadSceneEnd;
    // A switch has failed and released its flag; its end is never announced.
    Subject<LoadSceneMode> switchFailed;

    // Awaited, when set, first and last in a switch. A swap counts as a load only.
    AsyncEventHandlerScene PreLoadScene, PostLoadScene;
    AsyncEventHandlerScene PreLoadSceneAdditive, PostLoadSceneAdditive;
    AsyncEventHandlerScene PreUnloadSceneAdditive, PostUnloadSceneAdditive;

private:
    void Awake() override;

    Task<bool> Switch(LoadSceneMode mode, std::function<Task<>()> steps);
    Task<> LoadSingle(Scene scene, AsyncEventHandlerLoad beforeLoad, bool unloadsTop);
    Task<> LoadAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad, bool replacesTop);
    Task<> UnloadAdditive();
    Task<> UnloadTop();
    void PopAdditive();
    void SettleAfterFailure();

    bool switching_ = false;
};

}  // namespace Zd::Service
