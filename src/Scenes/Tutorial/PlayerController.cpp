/*
 * Moves the runner each frame and keeps its status, which decides the animation, the collision
 * box, the jump motion and the camera's height. Requests from outside and the checks at the end of
 * each frame both change it through SetStatus, so these parts stay in agreement. Advance works out
 * the new position first, then finds the ground and changes status, and reports to the camera
 * last. Contacts come in separately through the collider and are passed on as events.
 */
#include "Scenes/Tutorial/PlayerController.h"

#include "Common/SoundLib.h"
#include "Engine/Input/Keyboard.h"
#include "Model/MainServerData.h"

namespace Zd::Scenes::Tutorial {

using TutorialPlayerController = PlayerController;
REGISTER_COMPONENT(TutorialPlayerController);

using Main::PlayerStatus;
using enum PlayerStatus;

namespace {

// A pose of the runner's box, a cube of 1.
struct TransformInfo {
    Vector3 position, rotation, scale;

    void ApplyTo(Transform& box) const {
        box.SetLocalPosition(position);
        box.SetLocalRotation(rotation);
        box.SetLocalScale(scale);
    }
};

constexpr TransformInfo runTransform{{0, 0.454F, 0.005F}, {33, 0, 0}, {0.7F, 0.85F, -0.2F}};
// Lower than the running box, 0.54 against 0.85, and wider, 0.92 against 0.7.
constexpr TransformInfo slidingTransform{{0, 0.321F, -0.074F}, {33, 0, 0}, {0.92F, 0.54F, 0.2F}};

}  // namespace

void PlayerController::Start() {
    // Must come before the signal below, because the run that starts on it relies on the probe.
    probe_->Calibrate();
    initializedAsyncSubject.Fire();
    Watch(collider_->onTriggerEnter, [this](const Ref<BoxCollider>& other) { Touch(*other->GetObject()); });
    Watch(collider_->onTriggerStay, [this](const Ref<BoxCollider>& other) {
        if (other->Tag() == "NavigationObject") onNavigationBox.OnNext(other->GetObject());
    });
    EveryFrame([this] {
        if (status_ != Idle) Advance();
        const bool isKeyTwoHeld = Keyboard::IsHeld('2');
        // The flag is set on the first held frame, so the effect starts once for each press.
        if (isKeyTwoHeld && !std::exchange(isKeyTwoHeld_, true)) pop_->StartEffect();
        isKeyTwoHeld_ = isKeyTwoHeld;
    });
}

void PlayerController::GameStart() {
    SetStatus(Run);
    lanes_.PutIn(Main::LaneInfo::center);
    // The depth is kept: a call in the middle of the run, as at a change of course, goes on from
    // the same place.
    GetTransform().SetLocalPosition({0, 0, Position().z});
}

void PlayerController::PausePlayer() {
    // Each pause needs its cancel before the next one. Two in a row would store 0, and the cancel
    // would then leave time stopped.
    timeScale_ = Time::Scale();
    Time::SetScale(0);
}

// ---- Statuses

void PlayerController::SetStatus(PlayerStatus status) {
    // Asking for the present status does nothing, so a second jump request in the air does not
    // restart the jump. The new status is stored before SetJumpStatus, which reads it.
    if (std::exchange(status_, status) == status) return;
    SetJumpStatus();
    // Other statuses keep the box they find: a jump out of a slide keeps the low box until the
    // runner is back in Run.
    if (IsAnyOf(status, Run, JumpOff)) runTransform.ApplyTo(collider_->GetTransform());
    if (status == Sliding) slidingTransform.ApplyTo(collider_->GetTransform());
    animation_->StartAnimation(AnimationOf(status).value());
    shadow_->SetRollOverSAspectRatio(status == Sliding);
}

// A jump and a fall use the same motion from the present height and differ in the first speed. A
// dive changes the motion under way, and any other status ends it.
void PlayerController::SetJumpStatus() {
    const RunTuning& run = *MainServerData::instance();
    if (status_ == DescendAndRoll) return jump_.Dive(run.flickDownValue);
    if (!IsAnyOf(status_, JumpUp, JumpOff)) return jump_.Stop();
    const float speed = status_ == JumpUp ? run.jumpSpeed : run.jumpOffSpeed;
    jump_.Start(Position().y, {speed, run.jumpHeight, run.jumpGravity, run.jumpOffSpeed});
}

void PlayerController::RequestJumpStatus() {
    SetStatus(JumpUp);
    jumpSmoke_->StartJumpSmokeEffect(Position().y + 0.3F);
}

void PlayerController::RequestSlidingStatus() {
    if (status_ == Run) SetStatus(Sliding);
    // At most one of the two tests applies, since Sliding is not among the statuses tested here.
    if (IsAnyOf(status_, JumpUp, JumpOff)) SetStatus(DescendAndRoll);
}

void PlayerController::ChangeLane(int direction) {
    if (!lanes_.CanMove(direction) || !IsAnyOf(status_, Run, JumpUp, JumpOff, Sliding)) return;
    // In the air or in a slide the runner only shifts sideways, so the jump or slide goes on
    // undisturbed.
    if (status_ == Run) SetStatus(direction < 0 ? LeftRun : RightRun);
    lanes_.Move(direction, Position().x);
}

// ---- A frame

void PlayerController::Advance() {
    Vector3 position = Position();
    // In real time, so that a runner in the air comes down while a board is shown.
    position.y = jump_.Step(position.y, Time::step);
    // Game time, unlike the height above: the runner makes no headway while the script has it
    // paused.
    position.z += Time::Delta() * MainServerData::instance()->runSpeed;
    lanes_.Step(position.x);
    GetTransform().SetLocalPosition(position);

    UpdatePlayerAnimation();
    heightTracking_.Step();
    // The height is read anew, because the ground check may have moved the runner since the
    // position was written.
    trackingCameraSubject.OnNext({position.x, CameraHeight(), position.z});
}

void PlayerController::UpdatePlayerAnimation() {
    switch (status_) {
        case Run: runPositionY_ = Position().y; return AlignPlayerYPosition();
        case Sliding:
            if (animation_->animSequence()) SetStatus(Run);
            return AlignPlayerYPosition();
        case JumpUp: return LandFromJump();
        case JumpOff:
        case DescendAndRoll:
            // A fall ends in a run, a dive in a slide.
            if (TouchDown()) SetStatus(status_ == JumpOff ? Run : Sliding);
            return;
        default:
            // Lane changes and bounces last until the sideways move is over.
            if (!lanes_.IsMoving()) SetStatus(Run);
    }
}

void PlayerController::AlignPlayerYPosition() {
    // With no ground found, the runner falls only from above height 0; at road level it stays
    // where it is.
    if (!TouchDown() && Position().y > 0) SetStatus(JumpOff);
}

void PlayerController::LandFromJump() {
    constexpr float glideSpeed = 8;
    if (!TouchDown()) return;
    SetStatus(Run);
    // The camera was held at the old ground during the jump. After a jump from 0 onto a block of
    // height 2 it glides from 0 to 2 instead of leaping there.
    if (Position().y > runPositionY_) heightTracking_.RequestHeightTracking(runPositionY_, Position().y, glideSpeed);
}

// Besides answering, it sets the feet exactly on the ground that it finds.
bool PlayerController::TouchDown() {
    const std::optional<float> ground = probe_->Ground(Position().y);
    if (ground) GetTransform().SetLocalPosition({Position().x, *ground, Position().z});
    return ground.has_value();
}

// The camera does not rise with a jump.
float PlayerController::CameraHeight() const {
    if (heightTracking_.IsHeightTracking()) return heightTracking_.currentHeight();
    // With the last ground at 1, a jump to 3 keeps the camera at 1, while a drop to 0.5 takes it
    // down to 0.5.
    return IsAnyOf(status_, JumpUp, DescendAndRoll) ? std::min(runPositionY_, Position().y) : Position().y;
}

// ---- Contacts

void PlayerController::Touch(Object& touched) {
    using enum MunchelKind;
    for (const MunchelKind kind : {normal, silver, gold, raibow}) {
        if (touched.tag == TagOf(kind)) return TakeCoin(touched, kind);
    }
    if (touched.tag == "SideCollider") return SideCollider();
    if (touched.tag != "GrobbinBlockSideCollider") return;
    SideCollider();
    coinPop_->StartAnimation();
    onCoinBlock.OnNext();
}

void PlayerController::TakeCoin(Object& coin, MunchelKind kind) {
    SoundLib::MunchelSound(kind);
    burst_->StartParticle(kind);
    coin.SetActive(false);
    onCoin.OnNext(kind);
}

// Back to the lane that the move began in.
void PlayerController::SideCollider() {
    SoundLib::SideCollideSound();
    // A further hit during the bounce is heard, but does not start the bounce again.
    if (IsAnyOf(status_, LeftRunDamage, RightRunDamage)) return;
    SetStatus(status_ == LeftRun ? LeftRunDamage : RightRunDamage);
    lanes_.BounceBack(Position().x);
}

}  // namespace Zd::Scenes::Tutorial
