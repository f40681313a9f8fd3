/*
 * Holds the runner's status and carries out what follows from a change of it. SetStatus is the way
 * in: it drops repeats, then EnterStatus sets up the jump and the picture to match. Flicks are
 * taken in physics steps, while movement goes by frames. The public moves, such as Dash,
 * BounceBack and Crash, combine a status with a change of position, lane or effect.
 */
#include "Scenes/Main/Player/PlayerController.h"

#include "Scenes/Main/GameController.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(PlayerController);

using enum PlayerStatus;

void PlayerController::Start() {
    // Needed before the first change of status, since SetJumpStatus reads the speeds and heights
    // through it.
    run_ = MainServerData::instance();
    probe_->Calibrate();
    look->character->GetTransform().SetLocalRotation({game_->cameraController->cameraAngleX(), 0, 0});
    EveryPhysicsStep([this] { TakeFlick(); });
    EveryFrame([this] {
        Advance();
        WatchIdleness();
    });
    // Comes last, so that whoever waits for it finds the probe calibrated and the steps
    // registered.
    OnPlayerContollerInitializedAsync.Fire();
}

bool PlayerController::IsPastelleRocketStatus() const {
    return IsAnyOf(status_, PlayerStatus::StartPastelleRocket, RocketRun, RocketLeftRun, RocketRightRun);
}

void PlayerController::SetStatus(PlayerStatus status) {
    // Setting the same status again restarts neither the jump nor the animation.
    if (status == status_) return;
    status_ = status;
    if (status != JumpUp) doubleJumping = false;
    EnterStatus();
}

void PlayerController::EnterStatus() {
    const std::optional<AnimationName> animation = AnimationOf(status_);
    // A status without an animation leaves the jump and the picture as they were.
    if (!animation) return;
    SetJumpStatus();
    look->Show(status_, *animation);
}

void PlayerController::SetJumpStatus() {
    const MainServerData& run = *run_;
    const float y = Position().y;
    switch (status_) {
        case JumpUp: return jump_.Start(y, {run.jumpSpeed, run.jumpHeight, run.jumpGravity, run.jumpOffSpeed});
        case SpringJumpUp:
            return jump_.Start(
                y, {run.springJumpSpeed, run.springJumpHeight, run.springJumpGravity, run.springJumpOffSpeed});
        // A fall has no height to rise to, and shares its gravity with the normal jump.
        case JumpOff: return jump_.Start(y, {run.jumpDownSpeed, 0, run.jumpGravity, run.jumpOffSpeed});
        case DescendAndRoll: return jump_.Dive(run.flickDownValue);
        // Any other status that has an animation ends the jump, Run among them.
        default: return jump_.Stop();
    }
}

void PlayerController::GameStart() {
    // The restart puts the runner in the lane he last asked for, so the centre has to be set after
    // it.
    GameRestart();
    InitializeLane();
}

void PlayerController::GameRestart() {
    SetStatus(Run);
    // A lane change that was cut short is completed: a runner on his way from the centre to the
    // left starts again on the left.
    lanes_.PutIn(lanes_.requestLane());
    SetX(LaneMotion::XOf(currentLane()));
    SetY(0);
}

void PlayerController::InitializeLane() {
    lanes_.PutIn(LaneInfo::center);
    SetX(0);
    look->rocketSpeedEffect->LeanFor(LaneInfo::center);
}

void PlayerController::StartLookBack() {
    if (status_ != Run) return;
    SetStatus(LookBack);
    if (Position().z > 0) SoundLib::LoockBackSound();
}

void PlayerController::StartRocketState() {
    // A second rocket during a ride must not start the course anew.
    if (IsPastelleRocketStatus()) return;
    SetStatus(PlayerStatus::StartPastelleRocket);
    game_->StartPastelleRocketCourse();
}

void PlayerController::FinishRocketState() {
    game_->FinishPastelleRocketCourse();
    // The course ends in any case, but the fall is only for a runner who is still riding. One who
    // has crashed keeps his status.
    if (!IsPastelleRocketStatus()) return;
    // A short ride ends before it has reached its height.
    rocketRise_.reset();
    look->rocketSpeedEffect->StopRocketSpeedEffect();
    game_->protection->StartFallingFromPastelleRocket();
    SetStatus(JumpOff);
}

void PlayerController::Dash() {
    // Without this, the end of an earlier dash would switch off the effect of a later one too
    // soon. A second plate therefore gives the full time again.
    dash_.Stop();
    dash_ = StartRoutine(KeepDashing());
}

Routine PlayerController::KeepDashing() {
    look->dashEffect->StartDashEffect();
    co_await Delay(run_->dashGimmickTime);
    look->dashEffect->StopDashEffect();
}

void PlayerController::BounceBack() {
    constexpr float recoil = 0.15F;
    // Read first, because the bounce further down swaps the lanes and with them the direction.
    const bool toTheLeft = lanes_.Direction() < 0;
    SetStatus(toTheLeft ? LeftRunDamage : RightRunDamage);
    SetX(Position().x + (toTheLeft ? recoil : -recoil));
    // Takes the position after the recoil. A runner stopped at -0.4 on his way left starts back
    // from -0.25.
    lanes_.BounceBack(Position().x);
    look->sideEffect->StartEffect();
}

void PlayerController::ClimbOntoBox() {
    constexpr float aboveEveryBox = 2.5F;
    // The status goes first, since entering Run ends a jump. The height is then set on a runner
    // who is no longer rising or falling.
    SetStatus(Run);
    game_->protection->FinishFallingFromPastelleRocket();
    SetY(aboveEveryBox);
}

void PlayerController::Crash() {
    constexpr float recoil = 0.25F;
    SetStatus(GameoverDamage);
    // Puts the runner on the road even if he was hit in mid-air, and a little way back from what
    // he ran into.
    GetTransform().SetLocalPosition({Position().x, 0, Position().z - recoil});
    dash_.Stop();
    look->ShowCrash();
    SoundLib::GameOverSound();
}

}  // namespace Zd::Scenes::Main
