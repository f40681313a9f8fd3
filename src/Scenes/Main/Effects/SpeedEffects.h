#pragma once

// The streaks over the view while the runner dashes or rides the rocket.

#include "Scenes/Main/CameraController.h"
#include "Scenes/Main/Effects/FlipBookEffects.h"
#include "Scenes/Main/Rules/LaneMotion.h"

namespace Zd::Scenes::Main {

// Its layers play once, however long the dash lasts.
class DashEffectController : public Component {
public:
    void StartDashEffect() const;
    void StopDashEffect() const;

private:
    BoundList<AnimationBase> layers_{this, "layer"};
};

// The camera also falls back for the ride.
class RocketSpeedEffectController : public Component {
public:
    void StartRocketSpeedEffect() const;
    void StopRocketSpeedEffect() const;
    void LeanFor(LaneInfo lane) const;

private:
    Bound<EffectAnimationController> streaks_{this, "streaks"};
    Bound<CameraController> camera_{this, "renderCamera"};
};

}  // namespace Zd::Scenes::Main
