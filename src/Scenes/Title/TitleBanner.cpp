/*
 * Shows and hides the title's banner as dialogs and additive scenes come and go. The watchers set
 * the cover flags through Update, and Refresh calls the banner only when the outcome changes.
 * BannerAd must have run first: until it sets bannerObserver_, Refresh writes nothing but the
 * status text.
 */
#include "Scenes/Title/TitleBanner.h"

#include "Common/AsyncTaskExtension.h"
#include "Common/Util.h"
#include "Runtime/Timers.h"
#include "Service/Manager.h"
#include "Service/Manager/Ads.h"

namespace Zd::Scenes {
namespace {

constexpr double loadSeconds = 2;
constexpr double retrySeconds = 1;

}  // namespace

REGISTER_COMPONENT(TitleBanner);

void TitleBanner::Awake() {
    bannerDebug->SetActive(!Util::IsReleaseApp());
    bannerStatusDebug->SetText("開始");
}

Routine TitleBanner::BannerAd() {
    Watch(Manager::Modal::onCreate(), [this] { Update(isEnableModal_, true); });
    Watch(Manager::Modal::onClose(), [this] { Update(isEnableModal_, false); });
    Watch(Manager::onLoadSceneAdditiveStart(), [this] { Update(isEnableScene_, true); });
    Watch(Manager::onUnloadSceneEnd(), [this] { Update(isEnableScene_, false); });

    bannerStatusDebug->SetText("読込");
    co_await WaitUntilTimer(loadSeconds, Manager::BannerAd::IsShow);
    bannerObserver_ = Interval(retrySeconds).Subscribe([this] { Retry(); });
    Refresh();
}

void TitleBanner::TurnOff() {
    if (!bannerObserver_) return;
    // Without the timer, Refresh leaves the banner alone and a second TurnOff, as from OnDestroy,
    // returns early.
    bannerObserver_.reset();
    Manager::BannerAd::Hide();
}

void TitleBanner::Update(bool& cover, bool isCovering) {
    cover = isCovering;
    Refresh();
}

void TitleBanner::Refresh() {
    const bool mayShow = !isEnableModal_ && !isEnableScene_;
    bannerStatusDebug->SetText(Format("可否:{0}\n表示：{1}", Manager::BannerAd::IsShow(), mayShow));
    // The exchange is reached only while the timer exists. The first uncovered call turns isView_
    // from false to true and shows the banner, and a repeat changes nothing.
    if (!bannerObserver_ || std::exchange(isView_, mayShow) == mayShow) return;
    mayShow ? Manager::BannerAd::Show() : Manager::BannerAd::Hide();
}

void TitleBanner::Retry() const {
    if (!isView_ || Manager::BannerAd::IsPlayStart()) return;
    Manager::BannerAd::IsLoadError() ? Manager::BannerAd::Hide() : Manager::BannerAd::Show();
}

}  // namespace Zd::Scenes
