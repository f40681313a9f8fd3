#pragma once

// A simple solid in the 3D world, with a sprite or a plain colour on each face.

#include "Engine/Graphics/Renderer.h"
#include "Runtime/Enum.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    // A plane lies flat and is seen from above. A cylinder stands upright. A disc is its sprite's shape, thickened
    // along z.
    NAMED_MEMBER_ENUM(Shape, box, plane, disc, cylinder);

    Sphere Bounds() const override;
    void PaintWorld(WorldPainter& painter) const override;

    Shape shape = Shape::box;
    // In metres.
    Vector3 extent{1};
    // Where its object lies in the shape, as fractions: (0.5, 0, 0) is on the floor at the front face.
    Vector3 origin{0.5F};
    // The metres along each axis after which the sprites repeat; 0 stretches them.
    Vector3 tile{0};

    // For a box's flanks and for its top and bottom, where they differ from the front and back. A cylinder's wall has
    // `side` or is plain.
    Sprite side;
    Sprite top;
    // Multiplies the colour of flanks and rims.
    Color sideColor;
    // The width in metres of a line along a box's edges.
    float outline = 0;
    Color outlineColor = Color::Hex(0);

protected:
    void Configure(const LayoutNode& node) override;

private:
    struct Brush;
};

}  // namespace Engine
