/*
 * A shared base turns a list of pictures into an effect: StartEffect builds a new book and shows
 * the renderer, and Advance steps it on each frame. The renderer's enabled flag is the only record
 * of whether an effect runs.
 */
#include "Scenes/Main/Effects/FlipBookEffects.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(EffectAnimationController);
REGISTER_COMPONENT(AnimationBase);
REGISTER_COMPONENT(BoosterEffectController);
REGISTER_COMPONENT(JumpSmokeEfeectController);

void FlipBookEffect::Configure(const LayoutNode& node) {
    node.Read("frames", frames_);
    node.Read("interval", animInterval_);
    node.Read("autoPlay", autoPlay_);
}

void FlipBookEffect::Awake() {
    renderer_ = GetComponent<SpriteRenderer>();
    // Hide before autoPlay is looked at: StartEffect returns early for a loop that is already
    // shown, and its book would not be built.
    FinishEffect();
    if (autoPlay_) StartEffect();
    EveryFrame([this] { Advance(); });
}

void FlipBookEffect::StartEffect() {
    if (loops_ && IsShown()) return;
    book_ = FlipBook(frames_, animInterval_, loops_);
    renderer_->SetSprite(book_.Picture());
    renderer_->SetEnabled(true);
}

void FlipBookEffect::Advance() {
    if (!IsShown()) return;
    if (book_.Step(Time::Delta())) renderer_->SetSprite(book_.Picture());
    // The last picture stays for its full interval: two pictures at 0.075 s are hidden after about
    // 0.15 s.
    if (!loops_ && book_.IsFinished()) FinishEffect();
}

void BoosterEffectController::AddBooster() {
    ++effectCount_;
    StartEffect();
}

void BoosterEffectController::RemoveBooster() {
    // Finishing also resets the count, so a surplus removal cannot leave it negative.
    if (--effectCount_ <= 0) AbsolutelyFinishEffect();
}

void BoosterEffectController::AbsolutelyFinishEffect() {
    effectCount_ = 0;
    FinishEffect();
}

void JumpSmokeEfeectController::Awake() {
    AnimationBase::Awake();
    AfterEveryFrame([this] {
        if (!IsShown()) return;
        const Vector3 position = GetTransform().Position();
        GetTransform().SetPosition({position.x, showPositionY_, position.z});
    });
}

void JumpSmokeEfeectController::StartJumpSmokeEffect(float height) {
    showPositionY_ = height;
    StartEffect();
}

}  // namespace Zd::Scenes::Main
