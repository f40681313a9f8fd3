#pragma once

// A flip-book on the image of its object that code starts and stops: frames="a b c", animationSpeed, isOnAwake and
// isSetNativeSize.

#include "Common/Prelude.h"

namespace Zd::UI {

class SpriteParaParaAnimation : public Component {
public:
    // From the first picture, which comes after one interval.
    void AnimationStart();
    // The picture stays.
    void AnimationStop() const { running_.Stop(); }

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    Routine Animate();

    std::vector<Sprite> sprites_;
    float animationSpeed_ = 0.1F;
    bool isOnAwake_ = false;
    bool isSetNativeSize_ = false;
    RoutineHandle running_;
};

}  // namespace Zd::UI
