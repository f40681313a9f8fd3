#pragma once

// The ends of the two loading screens, which a scene asks for when it has set itself up.

#include "Common/Prelude.h"
#include "Service/Scene/Scene.h"

namespace Zd::Service::Manager {

// Each waits until no switch runs, so a scene may call it while it is still being loaded.
Task<> LoadingEndAsync();
Task<> LoadingAdditiveEndAsync();

inline void LoadingEnd() {
    Forget(LoadingEndAsync());
}

inline void LoadingAdditiveEnd() {
    Forget(LoadingAdditiveEndAsync());
}

Stream<> onLoadingStart();
Stream<> onLoadingEnd();
Stream<Scene> onLoadingAdditiveStart();
Stream<Scene> onLoadingAdditiveEnd();

}  // namespace Zd::Service::Manager
