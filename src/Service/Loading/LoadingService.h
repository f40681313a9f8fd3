#pragma once

// The screen that covers a single scene load, with tips to leaf through on the way into a run. It never ends by
// itself: the new scene ends it, and that releases the input block.

#include "Service/Scene/Scene.h"
#include "Service/ServiceBase.h"

namespace Zd::Service {

class LoadingTips;

class LoadingService : public ServiceBase<LoadingService> {
public:
    static constexpr auto objectName = "LoadingService__";

    void LoadingStart(Scene scene) const;
    // With an interstitial over it. The screen does not end before that has.
    void LoadingAdStart();
    // Announces the end even if the screen was not up.
    Task<> LoadingEnd() const;

    bool IsShown() const { return canvas_->IsActiveSelf(); }

    Subject<> onLoadingStart;
    Subject<> onLoadingEnd;

private:
    void Awake() override;

    Ref<Object> canvas_;
    Ref<LoadingTips> tips_;
    bool isAdPlaying_ = false;
};

}  // namespace Zd::Service
