#pragma once

// Advertisements, as screens ask for them. A play pauses the music and calls back exactly once, with whether it counts:
// at once with false if advertisements are off or the device is offline. The callback can outlive its caller.

#include "Common/Prelude.h"
#include "Service/Ads/AdConfig.h"

namespace Zd::Service::Manager {

using AdFinished = std::function<void(bool isSuccess)>;

namespace MovieReward {

// The server's switch, for every kind of advertisement.
bool IsAdDisable();

// Whether a movie is ready.
bool IsPlay();
bool IsPlayAdType(MovieRewardConfig::AdType adType);
// False at the start of a play, and the readiness every ten seconds.
Stream<bool> onIsPlay();

void Play(AdFinished movieFinished, AdPlaceCode adPlace);
// For the debug screens: one network only, and no report.
void PlayAdType(AdFinished movieFinished, MovieRewardConfig::AdType adType);
void Load();

}  // namespace MovieReward

namespace MovieInterstitial {

using MovieReward::IsAdDisable;

bool IsPlay();
// False at the start of a play, and true whenever IsPlay says so.
Stream<bool> onIsPlay();

void Play(AdFinished adFinished, AdPlaceCode adPlace);
void Load();

}  // namespace MovieInterstitial

namespace Interstitial = MovieInterstitial;

// It takes the lowest 100 units of the screen.
namespace BannerAd {

void Show();
void Hide();
// Whether a banner is loaded, not whether it is on screen.
bool IsShow();
bool IsPlayStart();
bool IsLoadError();

}  // namespace BannerAd

namespace Ad {

// This platform asks for no permission to track.
inline void TrackingAuthorisation(const std::function<void(std::string)>& callback) {
    callback("");
}

}  // namespace Ad

}  // namespace Zd::Service::Manager
