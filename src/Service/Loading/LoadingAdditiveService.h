#pragma once

// The iris that closes over the screen before a feature scene loads, and opens when that scene has set itself up.

#include "Service/Scene/Scene.h"
#include "Service/ServiceBase.h"

namespace Zd::Service {

class LoadingAdditiveService : public ServiceBase<LoadingAdditiveService> {
public:
    static constexpr auto objectName = "LoadingAdditiveService__";

    Task<> AdditiveStart(Scene scene);
    Task<> AdditiveEnd(Scene scene);
    // Takes it away at once.
    void Hide();

    bool IsShown() const { return backend_->IsActiveSelf(); }

    Subject<Scene> onLoadingAdditiveStart;
    Subject<Scene> onLoadingAdditiveEnd;

private:
    void Awake() override;
    // From 0, closed, to 1, open. Tells whether it got there before another took over.
    Task<bool> Scaling(float playTime, float from, float to);

    Ref<Object> backend_;
    Ref<Object> sphere_;
    int latestScaling_ = 0;
};

}  // namespace Zd::Service
