/*
 * Creates network A's banner beside its movies and hands both networks their ids, with the age
 * limit choosing network A's reward and interstitial ids.
 */
#include "Service/Ads/AdNetworkServices.h"

namespace Zd::Service {

void AdNetworkAService::Awake() {
    // The base call creates both movies; without it their Refs would be unset when the ids arrive.
    AdNetworkService::Awake();
    banner = GetObject()->AddComponent<NetworkBanner>();
}

void AdNetworkAService::InitializeBanner(const std::string& appId) {
    if (instance) instance->banner->Initialize(appId);
}

void InitializeAdNetworks(bool isAgeLimit) {
    using namespace AdNetworkA::Config;
    using namespace AdNetworkB::Config;
    AdNetworkAService::InitiaizeMovieReward(isAgeLimit ? adIdRewardAgeLimit : adIdReward);
    AdNetworkBService::InitiaizeMovieReward(adUnitIdReward);
    AdNetworkAService::InitiaizeInterstitial(isAgeLimit ? adIdInterstitialAgeLimit : adIdInterstitial);
    AdNetworkBService::InitiaizeInterstitial(adUnitIdInterstatial);
    AdNetworkAService::InitializeBanner(adIdBanner);
}

}  // namespace Zd::Service
