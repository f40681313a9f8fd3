#pragma once

// Network A's banner: a strip in the middle of the screen's lower edge.

#include "Common/Prelude.h"

namespace Platform {
class BannerAd;
}

namespace Zd::Service {

class NetworkBanner : public Component {
public:
    // Loads, unless a banner of that unit is loaded.
    void Initialize(const std::string& adId);
    void Load();
    void View();
    void Hide();

    // Whether a banner is loaded.
    bool IsView() const { return isLoadFinish_; }
    bool IsPlayStart() const { return isPlayStart_; }
    bool IsLoadError() const { return isLoadError_; }

private:
    void Awake() override;

    Ref<Platform::BannerAd> bannerUtility_;
    std::string adId_;
    bool isLoadFinish_ = false;
    bool isPlayStart_ = false;
    bool isLoadError_ = false;
};

}  // namespace Zd::Service
