#pragma once

// The rewarded and the interstitial movies. A play takes the first network that has one ready, and tells the server
// before and after. Screens go through Manager/Ads.h.

#include "Service/Ads/NetworkMovie.h"
#include "Service/ServiceBase.h"

namespace Zd::Service {

class MovieService : public Component {
public:
    // Networks are tried in the order of these calls; one that is set up again moves to the end.
    void Setup(const Ref<NetworkMovie>& movie);

    // With a network, only that one is asked.
    bool IsPlay(std::optional<AdDistributer> only = {}) const { return static_cast<bool>(FirstReady(only)); }
    void Load() const;
    // Calls back once, whatever the network and the server's answers do.
    Task<> Play(std::function<void(bool)> movieFinished, std::optional<AdReport> report,
                std::optional<AdDistributer> only = {});

    Subject<AdDistributer> onPlay;
    Subject<bool> onIsPlay;
    Subject<AdDistributer> onPlayFinished;

private:
    Ref<NetworkMovie> FirstReady(std::optional<AdDistributer> only) const;

    std::vector<Ref<NetworkMovie>> movies_;
};

// Also publishes its readiness every ten seconds, except during a play.
class MovieRewardService : public ServiceBase<MovieRewardService, MovieService> {
public:
    static constexpr auto objectName = "MovieRewardService__";

private:
    void Awake() override;

    bool isPlaying_ = false;
};

class MovieInterstitialService : public ServiceBase<MovieInterstitialService, MovieService> {
public:
    static constexpr auto objectName = "MovieInterstitialService__";

    // Also publishes a yes.
    static bool IsPlayMovieInterstitial();
};

}  // namespace Zd::Service
