/*
 * Ends the two loading screens once no scene switch runs, and hands out their start and end
 * streams. The screens' own endings are not waited for, so a task here can finish before its
 * screen has gone.
 */
#include "Service/Manager/Loading.h"

#include "Service/Loading/LoadingAdditiveService.h"
#include "Service/Loading/LoadingService.h"
#include "Service/Manager/Scenes.h"

namespace Zd::Service::Manager {

Task<> LoadingEndAsync() {
    co_await WaitWhile(SceneService::isRunning);
    // Tested after the wait, since the service may have stopped meanwhile.
    if (LoadingService::isAlive()) Forget(LoadingService::instance->LoadingEnd());
}

Task<> LoadingAdditiveEndAsync() {
    co_await WaitWhile(SceneService::isRunning);
    // The current scene is read after the wait, when the switch has settled it.
    if (LoadingAdditiveService::isAlive()) Forget(LoadingAdditiveService::instance->AdditiveEnd(currentScene()));
}

Stream<> onLoadingStart() {
    return LoadingService::StreamOf(&LoadingService::onLoadingStart);
}

Stream<> onLoadingEnd() {
    return LoadingService::StreamOf(&LoadingService::onLoadingEnd);
}

Stream<Scene> onLoadingAdditiveStart() {
    return LoadingAdditiveService::StreamOf(&LoadingAdditiveService::onLoadingAdditiveStart);
}

Stream<Scene> onLoadingAdditiveEnd() {
    return LoadingAdditiveService::StreamOf(&LoadingAdditiveService::onLoadingAdditiveEnd);
}

}  // namespace Zd::Service::Manager
