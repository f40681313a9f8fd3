#pragma once

// The title's advertising banner, which shows while neither a dialog nor another scene lies over the title.

#include "Common/Prelude.h"

namespace Zd::Scenes {

class TitleBanner : public Component {
public:
    // Ends when the banner is ready, or has had its time.
    Routine BannerAd();
    // For good.
    void TurnOff();

private:
    void Awake() override;
    void OnDestroy() override { TurnOff(); }
    void Update(bool& cover, bool isCovering);
    void Refresh();
    void Retry() const;

    Bound<Object> bannerDebug{this, "bannerDebug"};
    Bound<Text> bannerStatusDebug{this, "bannerStatusDebug"};
    bool isEnableModal_ = false;
    bool isEnableScene_ = false;
    // It has been asked to show.
    bool isView_ = false;
    // The retry timer, there while the title owns the banner.
    std::optional<Subscription> bannerObserver_;
};

}  // namespace Zd::Scenes
