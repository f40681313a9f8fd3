#pragma once

// The carousel of the live banners. It moves on by itself and with swipes, and reloads after a banner has begun or
// ended.

#include "Engine/Graphics/CanvasGroup.h"
#include "Scenes/Home/Banner/BannerStrip.h"
#include "UI/Buttons/ButtonOnClick.h"
#include "UI/Widgets/SwipeManager.h"

namespace Zd::Scenes::Home {

class TopBanner : public Component {
public:
    // No reload is under way.
    bool isInitialized() const { return !reload_.IsRunning(); }

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    Routine ResetBanners();
    Routine Load(Rows<BannerTopEntity> banners);
    void SetUsable(bool usable) const;
    void ResetTimer();
    void RefreshTimer(int seconds);
    // What every tick and swipe does. After a slide the next tick comes in `pauseSeconds`.
    void ResetOrRefresh(int step, int pauseSeconds);

    Bound<BannerStrip> strip{this, "bannerPosition"};
    Bound<ButtonOnClick> buttonBanner{this, "buttonBanner"};
    Bound<SwipeManager> swipeManager{this, "carousel"};
    Bound<CanvasGroup> canvasGroup{this, "carousel"};
    Bound<Object> loading{this, "bannerLoading"};

    int defaultRefreshSeconds_ = 5;
    int waiterRefreshSeconds_ = 10;
    bool isForceReset_ = false;
    RoutineHandle reload_;
    Subscription forceResetTimer_;
    Subscription bannerRefreshTimer_;
};

}  // namespace Zd::Scenes::Home
