/*
 * Shows the pictures in a ring for as long as its routine runs. AnimationStart, called by Awake or
 * by other code, stops the old routine before it starts a new one, so two never write to the same
 * image.
 */
#include "UI/SpriteParaParaAnimation.h"

namespace Zd::UI {

REGISTER_COMPONENT(SpriteParaParaAnimation);

void SpriteParaParaAnimation::Configure(const LayoutNode& node) {
    node.Read("frames", sprites_);
    // Animate relies on this: with no pictures it would index an empty vector and take a remainder
    // by zero.
    if (sprites_.empty()) node.Fail("\"frames\" needs at least one picture.");
    node.Read("animationSpeed", animationSpeed_);
    node.Read("isOnAwake", isOnAwake_);
    node.Read("isSetNativeSize", isSetNativeSize_);
}

void SpriteParaParaAnimation::Awake() {
    if (isOnAwake_) AnimationStart();
}

void SpriteParaParaAnimation::AnimationStart() {
    AnimationStop();
    running_ = StartRoutine(Animate());
}

Routine SpriteParaParaAnimation::Animate() {
    const Ref<Image> image = GetComponent<Image>();
    // With three pictures the index runs 0, 1, 2, 0.
    for (std::size_t index = 0;; index = (index + 1) % sprites_.size()) {
        co_await Delay(animationSpeed_);
        image->SetSprite(sprites_[index]);
        if (isSetNativeSize_) image->SetNativeSize();
    }
}

}  // namespace Zd::UI
