/*
 * Gives the run one place from which to reach the runner's picture and the effects round it. A
 * change of status goes through Show, which sets several parts together. The effects are public,
 * and the code for flicks, motion, power-ups and protection starts and ends them directly; the
 * shadow is private and changes only through Show.
 */
#pragma once

// Keeps the runner's picture, trigger box and shadow in step with its status, and holds the effects round it.

#include "Engine/Physics/BoxCollider.h"
#include "Scenes/Main/Effects/CommonEffectController.h"
#include "Scenes/Main/Effects/SpeedEffects.h"
#include "Scenes/Main/Player/CharacterController.h"
#include "Scenes/Main/Player/PlayerStatus.h"

namespace Zd::Scenes::Main {

class PlayerLook : public Component {
public:
    // Const because it alters the bound components and no field of its own; it keeps no record of
    // the last status.
    void Show(PlayerStatus status, AnimationName animation) const;
    // Ends every effect that lasts, but for the soul.
    void ShowCrash() const;

    Bound<CharacterController> character{this, "CharacterController"};
    // Bound by the same name as the character above, but as another type.
    Bound<AnimationController> animationController{this, "CharacterController"};
    Bound<BoxCollider> playerBoxCollider{this, "PlayerCollider"};

    Bound<EffectAnimationController> magnetEffect{this, "MagnetEffectController"};
    Bound<EffectAnimationController> soulEffect{this, "TamberloSoulEffectController"};
    Bound<EffectAnimationController> fireEffect{this, "FireEffectController"};
    // This and the green one are shared: the effect code in a booster's table row picks between
    // them, so boosters are added and removed instead of the effect being simply started.
    Bound<BoosterEffectController> yellowEffect{this, "BoosterEffectYellowController"};
    Bound<BoosterEffectController> greenEffect{this, "BoosterEffectGreenController"};
    Bound<CommonEffectController> pickupEffect{this, "CommonEffectController"};
    Bound<AnimationBase> gameOverEffect{this, "GameOverEffectController"};
    Bound<AnimationBase> sideEffect{this, "SideEffectController"};
    Bound<JumpSmokeEfeectController> jumpSmokeEffect{this, "JumpSmokeEffectController"};
    Bound<DashEffectController> dashEffect{this, "DashEffectController"};
    Bound<RocketSpeedEffectController> rocketSpeedEffect{this, "RocketSpeedEffectController"};

private:
    void ChangePlayerColider(PlayerStatus status) const;
    void FitToRide(bool onRocket) const;

    Bound<ShadowProjectorController> shadow_{this, "ShadowProjectorController"};
};

}  // namespace Zd::Scenes::Main
