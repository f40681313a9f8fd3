/*
 * Combines the movies' readiness with the bonuses that the player has left into one badge, and
 * lets that badge decide which form a press opens. The badge is therefore state as well as a
 * picture.
 */
#include "Scenes/Home/HomeMovieAd.h"

#include "Service/Ads/AdNetworkServices.h"
#include "Service/Manager/Ads.h"
#include "Service/Manager/Attribution.h"
#include "Service/Manager/Modals.h"
#include "View/Home/AdBonusForms.h"

namespace Zd::Scenes::Home {

void HomeMovieAd::Awake() {
    Watch(buttonBonusAd->onClick, [this] { OpenBonus(); });
}

void HomeMovieAd::RefreshHomeMovieAd(const Row<UserEntity>& user) {
    // The bonuses left are looked up when readiness is reported, not when they change.
    Watch(Manager::MovieReward::onIsPlay(),
          [this, user](bool isReady) { attention->SetActive(isReady && View::HasAdBonusLeft(*user)); });
    InitializeAdNetworks(user->IsAgeLmitForAd());
}

void HomeMovieAd::OpenBonus() const {
    if (attention->IsActiveSelf()) {
        Manager::Modal::Create(View::ModalBonusAdForm{});
        // Stays hidden until readiness is next reported; a press before then opens the other form.
        attention->SetActive(false);
    } else {
        Manager::Modal::Create(View::ModalBonusAdNonStockForm{});
    }
    Manager::Attribution::TrackEvent(AttributionConfig::topBonus);
}

REGISTER_COMPONENT(HomeMovieAd);

}  // namespace Zd::Scenes::Home
