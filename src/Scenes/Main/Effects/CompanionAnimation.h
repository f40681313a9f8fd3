#pragma once

// A companion that cheers beside the road; in fire mode it rides a cloud. The template <Companion> is one such place.

#include "Common/Prelude.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scenes/Main/Effects/FlipBook.h"

namespace Zd::Scenes::Main {

class CompanionAnimation : public Component {
public:
    // Leaves the place empty.
    void InitCompanionAnimation();
    void SetTextureInfo(std::vector<Sprite> textures, float waitTime, float angleX, bool fireMode);
    // Leaves the figure on its present picture.
    void FinishAnimation() { book_ = {}; }

private:
    void Awake() override;

    Bound<SpriteRenderer> character_{this, "characterObject"};
    Bound<Object> shadow_{this, "shadowObject"};
    Bound<Object> cloud_{this, "cloudObject"};
    std::vector<Sprite> companionTextures_;
    FlipBook book_;
};

}  // namespace Zd::Scenes::Main
