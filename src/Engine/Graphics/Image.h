#pragma once

// A sprite or a plain colour over its object's rectangle. A sprite with a border is drawn in nine slices.

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Measurable.h"
#include "Runtime/Enum.h"

namespace Engine {

class Image : public Graphic, public Measurable {
public:
    // From the left, from the bottom, or clockwise from the top; `fillReversed` turns each round.
    NAMED_MEMBER_ENUM(Fill, none, horizontal, vertical, radial);

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    // Gives its object the sprite's size.
    void SetNativeSize();

    Vector2 PreferredSize(float availableWidth) override;
    void Paint(Painter& painter) const override;

    // Whether it draws its colour while it has no sprite. A layout sets this by giving a colour and no sprite.
    bool plain = false;
    bool tiled = false;
    bool preserveAspect = false;
    bool flipX = false;
    bool flipY = false;
    // Slides a tiled sprite, in tiles.
    Vector2 textureOffset{0};

    Fill fill = Fill::none;
    float fillAmount = 1;
    bool fillReversed = false;

protected:
    void Configure(const LayoutNode& node) override;

private:
    Rect ShownRect() const;
    Rect FilledPart(Rect rect) const;

    Sprite sprite_;
};

}  // namespace Engine
