#pragma once

// Scene switches, as screens ask for them. While the services are stopped, or another switch runs, they do nothing.

#include "Service/Scene/SceneService.h"

namespace Zd::Service::Manager {

Task<> LoadScene(Scene scene, AsyncEventHandlerLoad beforeLoad = {});
Task<> LoadSceneAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad = {});
// These three unload the additive scene on top.
Task<> UnloadScene();
Task<> UnloadAndLoadScene(Scene scene, AsyncEventHandlerLoad beforeLoad = {});
Task<> UnloadAndLoadSceneAdditive(Scene scene, AsyncEventHandlerLoad beforeLoad = {});

// Loads SplashDummy, which restarts the game, even when a switch that will never end holds the scene service.
Task<> Restart();

Scene currentScene();
Scene currentSceneAdditive();
bool isSceneAdditive();

Stream<Scene> onLoadSceneStart();
Stream<Scene> onLoadSceneEnd();
Stream<Scene> onLoadSceneAdditiveStart();
Stream<Scene> onLoadSceneAdditiveEnd();
Stream<Scene> onUnloadSceneStart();
Stream<Scene> onUnloadSceneEnd();

}  // namespace Zd::Service::Manager
