#pragma once

// The button of the advertisement bonus. Its badge shows while a bonus movie can be watched.

#include "API/Player/AccountTable.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes::Home {

class HomeMovieAd : public Component {
public:
    // Starts following the movies' readiness, and gives the networks the units that suit the player's age.
    void RefreshHomeMovieAd(const Row<UserEntity>& user);

private:
    void Awake() override;
    void OpenBonus() const;

    Bound<ButtonOnClick> buttonBonusAd{this, "buttonBonusAd"};
    Bound<Object> attention{this, "attentionBonusAd"};
};

}  // namespace Zd::Scenes::Home
