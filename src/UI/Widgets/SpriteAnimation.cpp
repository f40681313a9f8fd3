/*
 * Plays its sprites on an image in rounds, starting whenever the component is enabled. The loop
 * flag is read only at the end of a round, so clearing it lets the current one run out.
 */
#include "UI/Widgets/SpriteAnimation.h"

namespace Zd::UI {

REGISTER_COMPONENT(SpriteAnimation);

void SpriteAnimation::Configure(const LayoutNode& node) {
    node.Read("spriteTextures", spriteTextures);
    node.Read("animationFrameSeconds", animationFrameSeconds);
}

void SpriteAnimation::Awake() {
    if (!spriteImage_) spriteImage_ = FindComponent<Image>();
}

void SpriteAnimation::OnEnable() {
    loop = true;
    SpriteAnimeStart();
}

void SpriteAnimation::SpriteAnimeStart() {
    // A running animation carries on rather than beginning again, and without an image none
    // starts.
    if (!playing_.IsRunning() && spriteImage_) playing_ = StartRoutine(Play());
}

Routine SpriteAnimation::Play() {
    // The test for an empty list matters: with no sprites a round has no co_await, so the loop
    // would never give control back.
    do {
        for (std::size_t i = 0; i < spriteTextures.size(); ++i) {
            spriteImage_->SetSprite(spriteTextures[i]);
            co_await Delay(animationFrameSeconds);
        }
    } while (loop && !spriteTextures.empty());
}

}  // namespace Zd::UI
