// PlayerController's way through one frame.

#include "Scenes/Main/GameController.h"
#include "Scenes/Main/Player/PlayerController.h"

namespace Zd::Scenes::Main {

using enum PlayerStatus;

// The order matters: the runner moves, then is set on the ground that it has reached, and the
// camera gets the final position. In GameoverDamage it no longer moves on, but FollowStatus must
// still run to see the crash animation end.
void PlayerController::Advance() {
    if (IsIdle() || IsGameOver() || game_->isPose()) return;
    if (!IsGameOverDamage()) MoveOn();
    FollowStatus();
    heightTracking_.Step();
    OnCameraChanged.OnNext({Position().x, CameraHeight(), Position().z});
}

void PlayerController::MoveOn() {
    Vector3 position = Position();
    // As long as a rocket rise is set, it alone gives the height, and the jump motion is not
    // stepped.
    position.y = rocketRise_ ? rocketRise_->UpdateFloatLerp() : jump_.Step(position.y, Time::Delta());
    position.z += Time::Delta() * ForwardSpeed();
    const int changedLane = lanes_.Step(position.x);
    GetTransform().SetLocalPosition(position);

    if (changedLane < 0) ++MainResultData::instance()->moveLeft;
    if (changedLane > 0) ++MainResultData::instance()->moveRight;
}

float PlayerController::ForwardSpeed() const {
    // Tested first, so a dash decides the speed even during a ride.
    if (dash_.IsRunning()) return run_->dashGimmickSpeed;
    return IsPastelleRocketStatus() ? run_->rocketSpeed : run_->runSpeed;
}

void PlayerController::FollowStatus() {
    // Read once, before a case can set a new status and with it start another animation.
    const bool animationHasEnded = look->animationController->animSequence();
    switch (status_) {
        case Run: return AdjustPlayerYPosition();
        case LeftRun:
        case RightRun:
        case LeftRunDamage:
        case RightRunDamage:
            if (!lanes_.IsMoving()) SetStatus(Run);
            // Also runs when the status has just become Run, so a runner that steps off an edge
            // can go over to JumpOff in the same frame.
            return AdjustPlayerYPosition();
        case Sliding:
        case LookBack:
            if (animationHasEnded) SetStatus(Run);
            return AdjustPlayerYPosition();
        case JumpUp:
        case SpringJumpUp: return LandFromJump();
        case JumpOff:
        case DescendAndRoll: return LandFromFall();
        // Needs the full name, because the method StartPastelleRocket hides the enumerator inside
        // this class.
        case PlayerStatus::StartPastelleRocket: return StartPastelleRocket();
        case RocketLeftRun:
        case RocketRightRun:
            if (!lanes_.IsMoving()) SetStatus(RocketRun);
            return;
        case GameoverDamage:
            TouchDown();
            if (!animationHasEnded) return;
            // Set before the listeners are told, so they find the run over. Advance then returns
            // early, and the event is not raised again from here.
            SetStatus(Gameover);
            return OnGameOver.OnNext();
        default: return;
    }
}

// Stands on the ground, or falls if that has ended.
void PlayerController::AdjustPlayerYPosition() {
    // Kept before the runner is moved to the ground. Without ground, a runner above 0 begins to
    // fall, while one at 0 or below keeps its status.
    runPositionY_ = Position().y;
    if (!TouchDown() && Position().y > 0) SetStatus(JumpOff);
}

bool PlayerController::TouchDown() {
    constexpr float lostBelow = -2;
    const std::optional<float> ground = probe_->Ground(Position().y);
    if (ground) SetY(*ground);
    // Brings back a runner that has dropped too far: at -2.5 with no ground it is put at 0. The
    // result is still false, so a fall goes on until the probe finds ground.
    if (Position().y <= lostBelow) SetY(0);
    return ground.has_value();
}

void PlayerController::LandFromJump() {
    if (!TouchDown()) {
        // The camera follows a spring jump all the way, so the ground height is kept level with
        // the runner. Otherwise the landing would send the camera up again from the old ground.
        if (status_ == SpringJumpUp) runPositionY_ = Position().y;
        return;
    }
    SetStatus(Run);
    SoundLib::LandingSound();
    // The camera stayed low during the jump. After a jump from 0 onto a box at 1.2 it would leap
    // up with the status Run, so it is led from 0 to 1.2 instead.
    if (Position().y > runPositionY_) heightTracking_.RequestHeightTracking(runPositionY_, Position().y, 8);
}

void PlayerController::LandFromFall() {
    if (!TouchDown()) return;
    if (status_ == DescendAndRoll) {
        StartRolling();
    } else {
        SetStatus(Run);
        SoundLib::LandingSound();
    }
    // Called after each such landing; it does nothing unless the fall came from a ride.
    game_->protection->FinishFallingFromPastelleRocket();
}

void PlayerController::StartPastelleRocket() {
    game_->protection->StopInvincibleTimer();
    // Starts at the present height, so a ride that begins in mid-air does not jerk. MoveOn takes
    // the height from it from the next frame on.
    rocketRise_.emplace().StartFloatLerp(Position().y, run_->rocketHeight, run_->rocketRisingTime);
    SetStatus(RocketRun);
    look->rocketSpeedEffect->StartRocketSpeedEffect();
}

// The camera does not rise with a plain jump.
float PlayerController::CameraHeight() const {
    if (heightTracking_.IsHeightTracking()) return heightTracking_.currentHeight();
    // With the ground at 1, a jump to 2.5 leaves the camera at 1, and a drop to 0.4 takes it down
    // to 0.4.
    return IsAnyOf(status_, JumpUp, DescendAndRoll) ? std::min(runPositionY_, Position().y) : Position().y;
}

void PlayerController::WatchIdleness() {
    if (Position().z < 0) return;
    // Only unbroken time in Run counts: a roll, a jump or a lane change starts the count afresh.
    if (status_ != Run) {
        idleTime_ = 0;
        return game_->ufoController->ChangeStatus();
    }
    idleTime_ += Time::Delta();
    if (idleTime_ < run_->noInputTimeSeconds) return;
    idleTime_ = 0;
    game_->ufoController->StartAnimation();
}

}  // namespace Zd::Scenes::Main
