#pragma once

// What the sprites and meshes of the 3D world share. SetEnabled hides and shows one.

#include "Engine/Core/Component.h"
#include "Engine/Graphics/WorldElement.h"

namespace Engine {

class Renderer : public Component, public WorldElement {
public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    Color color;
    // Slides the sprite, in whole pictures.
    Vector2 textureOffset{0};

protected:
    void Configure(const LayoutNode& node) override;

private:
    void OnEnable() final { roster_.Join(); }
    void OnDisable() final { roster_.Leave(); }

    Sprite sprite_;
};

}  // namespace Engine
