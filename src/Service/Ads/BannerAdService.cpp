#include "Service/Ads/BannerAdService.h"

namespace Zd::Service {

void BannerAdService::View() {
    if (!IsView()) return;
    instance->bannerAd_->View();
    instance->isShown_ = true;
}

void BannerAdService::Hide() {
    // Scenes hide it when they are destroyed, which at the game's end may be after the network has gone.
    if (!instance || !instance->bannerAd_) return;
    if (!std::exchange(instance->isShown_, false) && IsView()) return;
    instance->bannerAd_->Hide();
    instance->bannerAd_->Load();
}

}  // namespace Zd::Service
