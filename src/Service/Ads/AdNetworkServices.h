/*
 * Keeps one service per network, each holding a reward movie and an interstitial as components of
 * its own object. The shared template creates both in Awake and passes ids on to them, while
 * network A adds a banner. The static initializers reach their service through its instance and do
 * nothing when there is none. The services must therefore be there before InitializeAdNetworks
 * runs, since ids that arrive earlier are not kept.
 */
#pragma once

// The two advertising networks and their unit ids. A network has nothing to show until it has been given its ids.

#include "Config/SettingText.h"
#include "Service/Ads/NetworkBanner.h"
#include "Service/Ads/NetworkMovie.h"
#include "Service/ServiceBase.h"

namespace Zd::Service {

namespace AdNetworkA::Config {
using Zd::Config::SettingText;
inline constexpr SettingText adIdReward{"ad_a_reward"};
inline constexpr SettingText adIdRewardAgeLimit{"ad_a_reward_age_limit"};
inline constexpr SettingText adIdInterstitial{"ad_a_interstitial"};
inline constexpr SettingText adIdInterstitialAgeLimit{"ad_a_interstitial_age_limit"};
inline constexpr SettingText adIdBanner{"ad_a_banner"};
}  // namespace AdNetworkA::Config

namespace AdNetworkB::Config {
using Zd::Config::SettingText;
inline constexpr SettingText appId{"ad_b_app"};
inline constexpr SettingText adUnitIdReward{"ad_b_reward"};
inline constexpr SettingText adUnitIdInterstatial{"ad_b_interstitial"};
}  // namespace AdNetworkB::Config

// Self is the derived service, so each network has an instance of its own, and the network
// argument marks its movies.
template <class Self, AdDistributer network>
class AdNetworkService : public ServiceBase<Self> {
public:
    static void InitiaizeMovieReward(const std::string& appId) {
        if (Self::instance) Self::instance->movieReward->Initialize(appId);
    }

    static void InitiaizeInterstitial(const std::string& appId) {
        if (Self::instance) Self::instance->interstitial->Initialize(appId);
    }

    Ref<NetworkMovie> movieReward;
    Ref<NetworkMovie> interstitial;

protected:
    // Both movies are the same component type on one object, so the kind given here is what later
    // separates a reward, which must be watched, from an interstitial.
    void Awake() override {
        const Ref<Object> object = this->GetObject();
        movieReward = object->AddComponent<NetworkMovie>(network, AdReportConfig::AdType::Reward);
        interstitial = object->AddComponent<NetworkMovie>(network, AdReportConfig::AdType::Interstitial);
    }
};

class AdNetworkAService : public AdNetworkService<AdNetworkAService, AdDistributer::NetworkA> {
public:
    static constexpr auto objectName = "AdNetworkAService__";

    static void InitializeBanner(const std::string& appId);

    Ref<NetworkBanner> banner;

private:
    void Awake() override;
};

class AdNetworkBService : public AdNetworkService<AdNetworkBService, AdDistributer::NetworkB> {
public:
    static constexpr auto objectName = "AdNetworkBService__";
};

// Gives both networks all their ids. Network A has units of its own for children.
void InitializeAdNetworks(bool isAgeLimit);

}  // namespace Zd::Service
