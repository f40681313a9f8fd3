#pragma once

// Shows the banner, which only network A offers. Screens go through Manager::BannerAd.

#include "Service/Ads/NetworkBanner.h"
#include "Service/ServiceBase.h"

namespace Zd::Service {

class BannerAdService : public ServiceBase<BannerAdService> {
public:
    static constexpr auto objectName = "BannerAdService__";

    static void SetupBannerAd(const Ref<NetworkBanner>& bannerAd) { instance->bannerAd_ = bannerAd; }

    // Does nothing while no banner is loaded.
    static void View();
    // Loads the next one at once. While none is shown, it retries a load that has not succeeded.
    static void Hide();

    static bool IsView() { return instance && instance->bannerAd_->IsView(); }
    static bool IsPlayStart() { return instance && instance->isShown_ && instance->bannerAd_->IsPlayStart(); }
    static bool IsLoadError() { return instance && instance->bannerAd_->IsLoadError(); }

private:
    Ref<NetworkBanner> bannerAd_;
    bool isShown_ = false;
};

}  // namespace Zd::Service
