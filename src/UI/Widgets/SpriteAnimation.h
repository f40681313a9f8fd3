#pragma once

// A flip-book on an image. It begins anew whenever its object becomes active.

#include "Common/Prelude.h"

namespace Zd::UI {

class SpriteAnimation : public Component {
public:
    // Does nothing while it is playing.
    void SpriteAnimeStart();

    std::vector<Sprite> spriteTextures;
    float animationFrameSeconds = 0.1F;
    // Whether another pass follows the one that is playing.
    bool loop = false;

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { loop = false; }
    Routine Play();

    Bound<Image> spriteImage_{this, "spriteImage", Binding::Optional};
    RoutineHandle playing_;
};

}  // namespace Zd::UI
