#include "Service/Loading/LoadingService.h"

#include "Service/Loading/LoadingTips.h"

namespace Zd::Service {

void LoadingService::Awake() {
    tips_ = Build<LoadingTips>("Loading");
    canvas_ = tips_->GetObject()->Child("canvas");
    canvas_->SetActive(false);
}

void LoadingService::LoadingStart(Scene scene) const {
    onLoadingStart.OnNext();
    canvas_->SetActive(true);
    tips_->StartFor(scene);
}

Task<> LoadingService::LoadingEnd() const {
    co_await NextFrame();
    if (!IsAlive()) co_return;
    canvas_->SetActive(false);
    onLoadingEnd.OnNext();
}

}  // namespace Zd::Service
