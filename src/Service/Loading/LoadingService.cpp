/*
 * Covers the screen around a load and announces both ends on subjects. With an interstitial on
 * top, a flag holds the end back until the advertisement's callback has cleared it.
 */
#include "Service/Loading/LoadingService.h"

#include "Service/Loading/LoadingTips.h"
#include "Service/Manager/Ads.h"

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

void LoadingService::LoadingAdStart() {
    onLoadingStart.OnNext();
    canvas_->SetActive(true);
    // Set before Play, which can call back at once; set afterwards, the flag would stay up.
    isAdPlaying_ = true;
    const auto onFinished = [self = Ref(this)](bool) {
        if (self) self->isAdPlaying_ = false;
    };
    Manager::Interstitial::Play(onFinished, AdPlaceCode::Loading);
}

Task<> LoadingService::LoadingEnd() const {
    // The wait also stops when the service dies, since the callback then leaves the flag alone.
    co_await WaitWhile([this] { return isAdPlaying_ && IsAlive(); });
    if (!IsAlive()) co_return;
    canvas_->SetActive(false);
    onLoadingEnd.OnNext();
}

}  // namespace Zd::Service
