/*
 * Translates the two networks' different events into one set of play flags and report times.
 * Callers use Begin for the start report, Play to show the movie, IsFinished to wait, and then
 * Finish for the closing report. Begin resets the report details and Play resets the flags, so
 * both are needed for a fresh play.
 */
#include "Service/Ads/NetworkMovie.h"

#include "Platform/Ads/Ads.h"
#include "Runtime/Strings.h"

namespace Zd::Service {

using AdReportConfig::Status;

void NetworkMovie::Awake() {
    ad_ = GetObject()->AddComponent<Platform::MovieAd>(static_cast<int>(network_));
    Watch(ad_->onStarted, [this] { MarkStarted(); });
    Watch(ad_->onFailed, [this] { MarkFailed(); });
    Watch(ad_->onLoadFailed, [this](int code) { adReportDetail_.errorMessage = std::to_string(code); });
    network_ == AdDistributer::NetworkA ? FollowNetworkA() : FollowNetworkB();
}

void NetworkMovie::FollowNetworkA() {
    // The key names the mediated network; an empty one leaves the number as it was, and one that
    // is not a number gives 0.
    Watch(ad_->onStarted, [this](const std::string& networkKey) {
        if (!networkKey.empty()) adReportDetail_.adnetwork = TryParseInt(networkKey).value_or(0);
    });
    Watch(ad_->onFinished, [this] { MarkFinished(); });
    Watch(ad_->onClosed, [this] { MarkClosed(); });
}

// Network B does not tell whether a movie ran to its end, so a closed one counts as watched.
void NetworkMovie::FollowNetworkB() {
    Watch(ad_->onClosed, [this] {
        MarkFinished();
        MarkClosed();
    });
    // This adds the message and the closing time to the failure already marked by the watch in
    // Awake.
    Watch(ad_->onFailed, [this](const std::string& message) {
        adReportDetail_.errorMessage = message;
        MarkClosed();
    });
}

void NetworkMovie::MarkStarted() {
    play_.isStartPlaying = true;
    adReportDetail_.playStart = AppDateTime();
}

void NetworkMovie::MarkFinished() {
    play_.isFinishedPlaying = true;
    adReportDetail_.playFinished = AppDateTime();
}

void NetworkMovie::MarkFailed() {
    play_.isFailedPlaying = true;
    adReportDetail_.playFailed = AppDateTime();
}

void NetworkMovie::MarkClosed() {
    play_.isAdClose = true;
    adReportDetail_.close = AppDateTime();
}

void NetworkMovie::Initialize(const std::string& adUnitId) {
    const bool isNetworkB = network_ == AdDistributer::NetworkB;
    if (isNetworkB && adUnitId == adUnitId_) return;
    if (isNetworkB || adUnitId_.empty()) adUnitId_ = adUnitId;
    Load();
}

void NetworkMovie::Load() {
    ad_->Load(adUnitId_);
}

bool NetworkMovie::IsPlay() const {
    return ad_->IsPrepared();
}

AdReportDetail NetworkMovie::Begin() {
    // Everything but the network returns to its default, so times and error messages of the
    // previous play do not reach the new report.
    return adReportDetail_ = {.ad = network_};
}

void NetworkMovie::Play() {
    // A close left over from the last play would make IsFinished true at once.
    play_ = {};
    ad_->Play();
}

bool NetworkMovie::IsSuccess() const {
    if (kind_ == AdReportConfig::AdType::Interstitial) return true;
    return play_.isStartPlaying && play_.isFinishedPlaying && play_.isAdClose && !play_.isFailedPlaying;
}

AdReportDetail NetworkMovie::Finish() {
    // A reward that started but never finished gives NonPlayError; one that failed before starting
    // gives Error. An interstitial reports Success in either case.
    const bool wasCutShort = play_.isStartPlaying && !play_.isFinishedPlaying;
    const Status failure = wasCutShort ? Status::NonPlayError : Status::Error;
    adReportDetail_.status = IsSuccess() ? Status::Success : failure;
    return adReportDetail_;
}

}  // namespace Zd::Service
