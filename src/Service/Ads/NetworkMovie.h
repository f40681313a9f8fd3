#pragma once

// The movies of one kind from one network: it loads and plays them, and judges each play from the network's events.

#include "Common/Prelude.h"
#include "Service/Ads/AdReport.h"

namespace Platform {
class MovieAd;
}

namespace Zd::Service {

class NetworkMovie : public Component {
public:
    NetworkMovie(AdDistributer network, AdReportConfig::AdType kind) : network_(network), kind_(kind) {}

    AdDistributer AdType() const { return network_; }

    // Network A keeps the first id and loads at every call; network B loads whenever the id changes.
    void Initialize(const std::string& adUnitId);
    void Load();
    // Whether a movie is ready.
    bool IsPlay() const;

    // One play: Begin and Finish give the details of its two reports.
    AdReportDetail Begin();
    void Play();
    bool IsFinished() const { return play_.isFailedPlaying || play_.isAdClose; }
    // An interstitial always counts.
    bool IsSuccess() const;
    AdReportDetail Finish();

private:
    struct PlayState {
        bool isStartPlaying = false;
        bool isFinishedPlaying = false;
        bool isFailedPlaying = false;
        bool isAdClose = false;
    };

    void Awake() override;
    void FollowNetworkA();
    void FollowNetworkB();
    void MarkStarted();
    void MarkFinished();
    void MarkFailed();
    void MarkClosed();

    AdDistributer network_;
    AdReportConfig::AdType kind_;
    Ref<Platform::MovieAd> ad_;
    std::string adUnitId_;
    PlayState play_;
    AdReportDetail adReportDetail_;
};

}  // namespace Zd::Service
