#pragma once

// Starts and ends the magnet, the rocket ride and the boosters.

#include "API/Master/BoosterTables.h"
#include "Common/Prelude.h"

namespace Zd::Scenes::Main {

class BoosterEffectController;
class GameController;

class PowerUps : public Component {
public:
    // One that was picked up, or that the run starts with. The magnet and the rocket are boosters 7 and 8.
    void BoosterExecute(Booster::type kind) const;
    void GetRocketItem(float seconds) const;

    void CountDown() const;
    // At game over.
    void EndAll() const;

private:
    void OnDestroy() override;
    void GetMagnetItem(float seconds) const;
    void GetBooster(Booster::type kind) const;
    void EndMagnet() const;
    // Empty for a booster that shows none.
    Ref<BoosterEffectController> EffectOf(Booster::type kind) const;

    Bound<GameController> game_{this, "renderCamera"};
};

}  // namespace Zd::Scenes::Main
