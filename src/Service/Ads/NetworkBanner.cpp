/*
 * Loads network A's banner, tracks its state from the platform's events and places it on the
 * screen. The flags describe the latest load, so each new load clears them.
 */
#include "Service/Ads/NetworkBanner.h"

#include "Engine/Graphics/Screen.h"
#include "Platform/Ads/Ads.h"

namespace Zd::Service {
namespace {

constexpr Vector2 bannerSizeDefault{320, 50};

// Picks the first step that is not below the density: 400 dots per inch falls under 480 and gives
// 3, so the banner is 960 by 150.
float DensityFactor(float dotsPerInch) {
    constexpr std::pair<float, float> steps[] = {{120, 0.75F}, {160, 1}, {240, 1.5F}, {320, 2}, {480, 3}};
    for (const auto& [upTo, factor] : steps) {
        if (dotsPerInch <= upTo) return factor;
    }
    return 3.5F;
}

}  // namespace

void NetworkBanner::Awake() {
    bannerUtility_ = GetObject()->AddComponent<Platform::BannerAd>();
    Watch(bannerUtility_->onLoaded, [this] { isLoadFinish_ = true; });
    Watch(bannerUtility_->onLoadFailed, [this] { isLoadError_ = true; });
    Watch(bannerUtility_->onStarted, [this] { isPlayStart_ = true; });
}

void NetworkBanner::Initialize(const std::string& adId) {
    if (std::exchange(adId_, adId) != adId || !isLoadFinish_) Load();
}

void NetworkBanner::Load() {
    // Cleared before the request, so an event raised during Load is not wiped out.
    isLoadFinish_ = isPlayStart_ = isLoadError_ = false;
    bannerUtility_->Load(adId_);
}

void NetworkBanner::View() {
    const Vector2 size = glm::trunc(bannerSizeDefault * DensityFactor(Platform::Ads::dotsPerInch));
    const Vector2 spare = Screen::Size() - size;
    // On a 1080 by 1920 screen, a 960 by 150 banner goes to (60, 1770).
    bannerUtility_->Show({std::trunc(spare.x / 2), spare.y}, size);
}

void NetworkBanner::Hide() {
    bannerUtility_->Hide();
}

}  // namespace Zd::Service
