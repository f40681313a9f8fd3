/*
 * Feeds three picture numbers and one slider from plain values. Nothing is stored here, so callers
 * must pass the full current value and not a change.
 */
#pragma once

// The score, the distance and the fire gauge: the template <RunNumbers>, which the tutorial shows too.

#include "Engine/Widgets/Slider.h"
#include "Scenes/Main/Hud/SpriteNumber.h"

namespace Zd::Scenes::Main {

class SpriteNumberController : public Component {
public:
    void UpdateScore(std::int64_t score) const { score_->UpdateSpriteNumber(score); }
    void UpdateDistance(std::int64_t metres) const { distance_->UpdateSpriteNumber(metres); }

    // A maximum of zero or less gives an empty gauge. With 37.6 of 50, the slider gets 37 / 50 =
    // 0.74, while the percentage keeps the fraction until the end: 75.2, shown as 75.
    void ShowFireModeGauge(float value, float maximum) const {
        fireGauge_->SetNormalizedValue(maximum > 0 ? std::trunc(value) / maximum : 0);
        firePercent_->UpdateSpriteNumber(maximum > 0 ? static_cast<int>(std::min(value * 100 / maximum, 100.0F)) : 0);
    }

private:
    Bound<SpriteNumber> score_{this, "scoreSpriteNumber"};
    Bound<SpriteNumber> distance_{this, "distanceSpriteNumber"};
    Bound<SpriteNumber> firePercent_{this, "fireModeSpriteNumber"};
    Bound<Slider> fireGauge_{this, "fireModeGaugeObject"};
};

}  // namespace Zd::Scenes::Main
