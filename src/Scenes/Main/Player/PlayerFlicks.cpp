// How PlayerController answers a flick.

#include "Scenes/Main/GameController.h"
#include "Scenes/Main/Player/PlayerController.h"

namespace Zd::Scenes::Main {

using enum PlayerStatus;

// Flicks count from the start line on.
void PlayerController::TakeFlick() {
    if (!IsUnderWay() || game_->isPose()) return;
    // Taken before the test of the start line, so a flick made too early is thrown away instead of
    // being answered at z = 0. During a pause it is not taken at all.
    const FlickEvent flick = flicks_->GetFlickEvent();
    if (Position().z < 0) return;

    if (flick == FlickEvent::Up) Jump();
    if (flick == FlickEvent::Down) RollOrDive();
    if (flick == FlickEvent::Left) ChangeLane(-1);
    if (flick == FlickEvent::Right) ChangeLane(1);
}

bool PlayerController::CanPlayerJump() const {
    // On the ground the status decides. Out of a plain jump there is one more jump, for which the
    // skill or a running booster is enough.
    if (status_ != JumpUp) return IsAnyOf(status_, Run, LeftRun, RightRun, Sliding, LookBack);
    return !doubleJumping &&
           (run_->ContainsSkillId(Skill::doubleJump) || game_->timers.Of(Booster::type::DoubleJump).IsRunning());
}

void PlayerController::Jump() {
    if (!CanPlayerJump()) return;
    const float y = Position().y;
    look->jumpSmokeEffect->StartJumpSmokeEffect(y + 0.35F);

    // Read before SetStatus below can change the status to JumpUp, which would make a first jump
    // look like a second.
    doubleJumping = status_ == JumpUp;
    if (doubleJumping) {
        EnterStatus();
        // The old ground height goes to the camera as its start, and the height of this jump takes
        // its place. With ground at 0 and a second jump at 1.5, the camera is sent from 0 to 1.5,
        // and 1.5 then counts as the ground.
        heightTracking_.RequestHeightTracking(std::exchange(runPositionY_, y), y, 12);
        game_->score.DoubleJumpCountUp();
        SoundLib::DoubleJumpSound();
    } else {
        SetStatus(JumpUp);
        game_->score.JumpCountUp();
        SoundLib::JumpSound();
    }
}

void PlayerController::RollOrDive() {
    if (IsAnyOf(status_, Run, LookBack)) StartRolling();
    // Sliding, which the line above may just have set, is not in this list, so one flick never
    // does both. The roll itself waits for LandFromFall.
    if (IsAnyOf(status_, JumpUp, SpringJumpUp, JumpOff)) SetStatus(DescendAndRoll);
}

void PlayerController::StartRolling() {
    SetStatus(Sliding);
    game_->score.RollingCountUp();
    SoundLib::RollOverSound();
}

void PlayerController::ChangeLane(int direction) {
    if (!lanes_.CanMove(direction)) return;
    if (!IsAnyOf(status_, Run, LookBack, JumpUp, SpringJumpUp, JumpOff, Sliding, RocketRun)) return;

    // Jumps and rolls change lane without changing status, so their animation and landing go on
    // undisturbed.
    if (IsAnyOf(status_, Run, LookBack)) SetStatus(direction < 0 ? LeftRun : RightRun);
    if (status_ == RocketRun) SetStatus(direction < 0 ? RocketLeftRun : RocketRightRun);
    lanes_.Move(direction, Position().x);
    look->rocketSpeedEffect->LeanFor(lanes_.requestLane());
    SoundLib::LaneMovingSound();
}

}  // namespace Zd::Scenes::Main
