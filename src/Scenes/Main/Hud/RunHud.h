#pragma once

// The display over a run. It follows the run's record by itself, and is told of timers, souls and the speed level.

#include "Scenes/Main/Hud/SpriteNumberController.h"
#include "Scenes/Main/Rules/RunTimers.h"

namespace Zd::Scenes::Main {

// The time that is left of one kind of booster, the magnet and the rocket among them.
class TimerRing : public Component {
public:
    void Show(RunTimers& timers) const;

private:
    void Configure(const LayoutNode& node) override { kind_ = node.Require<Booster::type>("kind"); }

    Bound<Image> circle_{this, "Circle"};
    Booster::type kind_{};
};

class RunHud : public Component {
public:
    void ShowTimers(RunTimers& timers) const;
    void ShowTamberloSoul(int count) const;
    void SetSpeedGauge(int level) const;

    Bound<SpriteNumberController> numbers{this, "RunNumbers"};

private:
    void Start() override;
    void ShowTreasure();
    void ShowCompanions() const;

    BoundList<TimerRing> rings_{this, "timerRing"};
    BoundList<Image> speedGaugeImage_{this, "speedGaugeImage"};
    BoundList<Image> otomoIcons_{this, "otomoIcon"};
    Bound<Object> tamberloSoulObject_{this, "tamberloSoulObject"};
    Bound<Text> soulCount_{this, "soulCount"};
    Bound<Object> treasureGauge_{this, "treasureGauge"};
    Bound<Image> treasureIcon_{this, "treasureIcon"};
    Bound<SpriteNumber> treasureNumber_{this, "treasureSpriteNumber"};
};

}  // namespace Zd::Scenes::Main
