/*
 * Turns a status into what is seen and touched of the runner. Show sets the trigger box, places
 * the picture and its effects for running or for riding, and only then starts the animation and
 * adjusts the shadow. The measures for each case are constants here, so a new status needs a look
 * at the lists that choose between them. ShowCrash is separate from Show and ends the effects by
 * hand.
 */
#include "Scenes/Main/Player/PlayerLook.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(PlayerLook);

using enum PlayerStatus;

namespace {

struct BoxColliderInfo {
    Vector3 center;
    Vector3 size;
};

constexpr BoxColliderInfo runBoxCollider{{0, 0.5F, -0.2F}, {0.8F, 0.85F, 0.4F}};
// Half as high as the running box, 0.425 against 0.85, and centred lower, so that a roll passes
// under what would hit a standing runner.
constexpr BoxColliderInfo slidingBoxCollider{{0, 0.27F, -0.2F}, {0.8F, 0.425F, 0.4F}};
constexpr BoxColliderInfo rocketBoxCollide{{0, 0.7F, -0.41F}, {0.8F, 1, 1.5F}};

// What is not named here gets the running box, RocketLeftRun and RocketRightRun included;
// ChangePlayerColider keeps those two from getting this far.
const BoxColliderInfo& ColliderFor(PlayerStatus status) {
    if (status == PlayerStatus::Sliding) return slidingBoxCollider;
    return status == PlayerStatus::RocketRun ? rocketBoxCollide : runBoxCollider;
}

// The rocket's pictures are twice as tall, and the effects on the character stretch with it. They hang lower, so
// that the coins ahead can be seen.
struct RideLook {
    Vector3 characterPosition;
    Vector3 characterScale;
    Vector3 soulScale;
    Vector3 soulPosition;
    Vector3 boosterPosition;
    Vector3 fireScale;
};

constexpr RideLook onFootLook{{0, 0, 0}, {1, 1, 1}, {0.85F, 0.85F, 1}, {0, -0.07F, 0}, {0, -0.115F, -0.219F},
                              {1, 1, 1}};
constexpr RideLook rocketLook{{0, -0.7F, 0}, {1, 2, 1}, {1, 0.75F, 1}, {0, 0.1F, 0}, {0, 0.01F, -0.219F}, {1, 0.6F, 1}};

// The picture leans forward, and its top would vanish in what the runner has crashed into.
constexpr Vector3 crashedPosition{0, 0, -0.3F};

}  // namespace

void PlayerLook::Show(PlayerStatus status, AnimationName animation) const {
    ChangePlayerColider(status);
    FitToRide(IsAnyOf(status, RocketRun, RocketLeftRun, RocketRightRun));
    // Has to follow FitToRide, which puts the picture back at its place for running and would undo
    // this shift.
    if (status == GameoverDamage) character->GetTransform().SetLocalPosition(crashedPosition);
    animationController->StartAnimation(animation);
    shadow_->SetRollOverSAspectRatio(status == Sliding);
}

void PlayerLook::ShowCrash() const {
    gameOverEffect->StartEffect();
    magnetEffect->FinishEffect();
    fireEffect->FinishEffect();
    yellowEffect->AbsolutelyFinishEffect();
    greenEffect->AbsolutelyFinishEffect();
    dashEffect->StopDashEffect();
    rocketSpeedEffect->StopRocketSpeedEffect();
}

void PlayerLook::ChangePlayerColider(PlayerStatus status) const {
    // A status outside this list keeps the box that was set last. LeftRun out of Run keeps the
    // running box, and RocketLeftRun out of RocketRun keeps the long rocket box.
    if (!IsAnyOf(status, Run, JumpUp, JumpOff, SpringJumpUp, Sliding, RocketRun)) return;
    const BoxColliderInfo& box = ColliderFor(status);
    playerBoxCollider->SetCenter(box.center);
    playerBoxCollider->SetSize(box.size);
}

void PlayerLook::FitToRide(bool onRocket) const {
    // Both looks set the same properties, so going from one to the other leaves nothing of the
    // earlier one behind.
    const RideLook& look = onRocket ? rocketLook : onFootLook;
    character->GetTransform().SetLocalPosition(look.characterPosition);
    character->GetTransform().SetLocalScale(look.characterScale);
    soulEffect->GetTransform().SetLocalScale(look.soulScale);
    soulEffect->GetTransform().SetLocalPosition(look.soulPosition);
    yellowEffect->GetTransform().SetLocalPosition(look.boosterPosition);
    greenEffect->GetTransform().SetLocalPosition(look.boosterPosition);
    fireEffect->GetTransform().SetLocalScale(look.fireScale);
}

}  // namespace Zd::Scenes::Main
