#pragma once

// Effects that are a flip-book on their object's SpriteRenderer, hidden until they are started.
//
//     <SpriteRenderer with="AnimationBase" frames="run/smoke_0 run/smoke_1" interval="0.075" extent="1 1"/>

#include "Common/Prelude.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scenes/Main/Effects/FlipBook.h"

namespace Zd::Scenes::Main {

class FlipBookEffect : public Component {
public:
    // A loop that is shown goes on undisturbed; a one-shot starts again.
    void StartEffect();
    void FinishEffect() { renderer_->SetEnabled(false); }
    bool IsShown() const { return renderer_->IsEnabled(); }

protected:
    explicit FlipBookEffect(bool loops) : loops_(loops) {}

    void Configure(const LayoutNode& node) override;
    void Awake() override;

private:
    void Advance();

    const bool loops_;
    bool autoPlay_ = false;
    float animInterval_ = 0.075F;
    std::vector<Sprite> frames_;
    FlipBook book_;
    Ref<SpriteRenderer> renderer_;
};

// Loops until it is finished: the magnet, the soul, the flames; with autoPlay="true", an item.
class EffectAnimationController : public FlipBookEffect {
public:
    EffectAnimationController() : FlipBookEffect(true) {}
};

// Plays once: a crash, a bump, a layer of the dash.
class AnimationBase : public FlipBookEffect {
public:
    AnimationBase() : FlipBookEffect(false) {}
};

// Shown while any booster of its colour runs.
class BoosterEffectController : public EffectAnimationController {
public:
    void AddBooster();
    void RemoveBooster();
    void AbsolutelyFinishEffect();

private:
    int effectCount_ = 0;
};

// Follows the runner along the road, but stays at the height where the jump began.
class JumpSmokeEfeectController : public AnimationBase {
public:
    void StartJumpSmokeEffect(float height);

private:
    void Awake() override;

    float showPositionY_ = 0;
};

}  // namespace Zd::Scenes::Main
