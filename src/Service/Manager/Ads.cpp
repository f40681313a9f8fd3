/*
 * Puts one gate before the movie services: reward movies and interstitials both run through
 * PlayMovie, which either refuses with false or pauses the music, plays, and resumes the music
 * when the answer comes. While advertisements are off, the readiness queries answer false and the
 * loads do nothing; the server's switch is read anew on each call. Banners skip the movie path and
 * go straight to their own service, with only Show behind the switch.
 */
#include "Service/Manager/Ads.h"

#include "API/Master/ConfigFilter.h"
#include "Common/AppParmanentData.h"
#include "Common/Util.h"
#include "Service/Ads/BannerAdService.h"
#include "Service/Ads/MovieServices.h"
#include "Service/Manager/Audio.h"
#include "Service/Manager/Network.h"

namespace Zd::Service::Manager {
namespace {

using AdReportConfig::AdType;

void PlayMovie(const Ref<MovieService>& service, bool isForceFailed, AdFinished finished,
               std::optional<AdReport> report, std::optional<AdDistributer> only = {}) {
    // Refused before the music is paused, so this path has nothing to resume. The forced failure
    // counts in debug apps only.
    if (!service || MovieReward::IsAdDisable() || !Network::IsEnable() || (Util::IsDebugApp() && isForceFailed)) {
        return Call(finished, false);
    }
    Audio::PauseBGM();
    const auto answer = [finished = std::move(finished)](bool isSuccess) {
        // The caller's callback runs first and guarded, so that a failure in it does not keep the
        // music paused.
        Guarded([&] { Call(finished, isSuccess); });
        Audio::UnPauseBGM();
    };
    Forget(service->Play(answer, report, only));
}

// Empty while the services are stopped or advertisements are off.
Ref<MovieService> IfEnabled(const Ref<MovieService>& service) {
    return service && !MovieReward::IsAdDisable() ? service : nullptr;
}

}  // namespace

bool MovieReward::IsAdDisable() {
    // Off only if the setting is live and its value says so; a setting that is not live leaves
    // advertisements on.
    return APIData::configHolder.IsLive(ConfigData::adDisableAndroid) && APIData::configFilter.adDisableAndroid();
}

bool MovieReward::IsPlay() {
    const auto service = IfEnabled(MovieRewardService::instance);
    return service && service->IsPlay();
}

bool MovieReward::IsPlayAdType(MovieRewardConfig::AdType adType) {
    const auto service = IfEnabled(MovieRewardService::instance);
    return service && service->IsPlay(adType);
}

Stream<bool> MovieReward::onIsPlay() {
    return MovieRewardService::StreamOf(&MovieService::onIsPlay);
}

void MovieReward::Play(AdFinished movieFinished, AdPlaceCode adPlace) {
    PlayMovie(MovieRewardService::instance, AppParmanentData::debugAdForceFaild, std::move(movieFinished),
              AdReport{adPlace, AdType::Reward});
}

void MovieReward::PlayAdType(AdFinished movieFinished, MovieRewardConfig::AdType adType) {
    // The empty braces stand for no report; they hold its place because the network is the
    // parameter after it.
    PlayMovie(MovieRewardService::instance, AppParmanentData::debugAdForceFaild, std::move(movieFinished), {}, adType);
}

void MovieReward::Load() {
    if (const auto service = IfEnabled(MovieRewardService::instance)) service->Load();
}

bool MovieInterstitial::IsPlay() {
    // This asks the service's own static query instead of going through IfEnabled, so the switch
    // has to be tested here.
    return !IsAdDisable() && MovieInterstitialService::IsPlayMovieInterstitial();
}

Stream<bool> MovieInterstitial::onIsPlay() {
    return MovieInterstitialService::StreamOf(&MovieService::onIsPlay);
}

void MovieInterstitial::Play(AdFinished adFinished, AdPlaceCode adPlace) {
    PlayMovie(MovieInterstitialService::instance, AppParmanentData::debugAdInterstatialForceFaild,
              std::move(adFinished), AdReport{adPlace, AdType::Interstitial});
}

void MovieInterstitial::Load() {
    if (const auto service = IfEnabled(MovieInterstitialService::instance)) service->Load();
}

void BannerAd::Show() {
    if (!MovieReward::IsAdDisable()) BannerAdService::View();
}

void BannerAd::Hide() {
    BannerAdService::Hide();
}

bool BannerAd::IsShow() {
    return BannerAdService::IsView();
}

bool BannerAd::IsPlayStart() {
    return BannerAdService::IsPlayStart();
}

bool BannerAd::IsLoadError() {
    return BannerAdService::IsLoadError();
}

}  // namespace Zd::Service::Manager
