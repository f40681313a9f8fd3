/*
 * Drives the strip by a countdown and by swipes, which both end in ResetOrRefresh. That slides one
 * picture and starts the next countdown when the slide is over, or, once isForceReset_ is set,
 * runs ResetBanners again. The button's bInteractable doubles as the lock: it is off while
 * pictures load or slide, and no slide begins then.
 */
#include "Scenes/Home/Banner/TopBanner.h"

#include "Common/CountdownTimer.h"
#include "Engine/Tween/Tweens.h"
#include "Scenes/Home/Banner/BannerLinks.h"

namespace Zd::Scenes::Home {

void TopBanner::Configure(const LayoutNode& node) {
    node.Read("defaultRefreshSeconds", defaultRefreshSeconds_);
    node.Read("waiterRefreshSeconds", waiterRefreshSeconds_);
}

void TopBanner::Awake() {
    reload_ = StartRoutine(ResetBanners());
    // A swipe leaves its picture up for 10 seconds by default, a tick of the countdown for 5.
    Watch(swipeManager->OnSwipeLeft, [this] { ResetOrRefresh(1, waiterRefreshSeconds_); });
    Watch(swipeManager->OnSwipeRight, [this] { ResetOrRefresh(-1, waiterRefreshSeconds_); });
    Watch(buttonBanner->onClick, [this] { OnClickBanner(*strip->Visible()); });
}

Routine TopBanner::ResetBanners() {
    bannerRefreshTimer_.Dispose();
    canvasGroup->alpha = 0;
    SetUsable(false);
    const Rows<BannerTopEntity> banners = APIData::bannerTopHolder.GetAll();
    if (banners.empty()) {
        // Without banners this tick finds the button off and starts another, so a check comes
        // round until isForceReset_ lets it reload.
        RefreshTimer(waiterRefreshSeconds_);
    } else {
        co_await Load(banners);
    }
    ResetTimer();
}

Routine TopBanner::Load(Rows<BannerTopEntity> banners) {
    loading->SetActive(true);
    co_await Delay(0.5);
    co_await strip->Build(banners);
    swipeManager->isEnabled = banners.size() > 1;
    RefreshTimer(defaultRefreshSeconds_);
    co_await Tweens::Fade(canvasGroup, 1, 0.5F).SetEase(Ease::Linear);
    loading->SetActive(false);
    SetUsable(true);
}

void TopBanner::SetUsable(bool usable) const {
    canvasGroup->blocksRaycasts = usable;
    buttonBanner->bInteractable = usable;
}

// The reload itself waits for the next tick or swipe.
void TopBanner::ResetTimer() {
    isForceReset_ = false;
    forceResetTimer_ = CountdownTimer::CreateCountdownTimer(APIData::bannerTopHolder.GetNextRefresh())
                           .Subscribe([] {}, [this] { isForceReset_ = true; });
}

void TopBanner::RefreshTimer(int seconds) {
    bannerRefreshTimer_ = CountdownTimer::CreateCountdownTimer(seconds).Subscribe(
        [] {}, [this] { ResetOrRefresh(1, defaultRefreshSeconds_); });
}

void TopBanner::ResetOrRefresh(int step, int pauseSeconds) {
    if (isForceReset_) {
        // A tick during a reload is dropped. The flag stays set until ResetTimer, and Load has
        // started a countdown of its own.
        if (isInitialized()) reload_ = StartRoutine(ResetBanners());
        return;
    }
    if (!buttonBanner->bInteractable || strip->Count() < 2) return RefreshTimer(waiterRefreshSeconds_);

    buttonBanner->bInteractable = false;
    strip->Slide(step, [this, pauseSeconds] {
        // A reload may have begun during the slide; the button and the countdown are then Load's
        // to set.
        if (!isInitialized()) return;
        buttonBanner->bInteractable = true;
        RefreshTimer(pauseSeconds);
    });
}

REGISTER_COMPONENT(TopBanner);

}  // namespace Zd::Scenes::Home
