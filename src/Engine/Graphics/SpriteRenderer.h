#pragma once

// A flat picture in the 3D world, in its object's x-y plane and seen from both sides. Without a sprite it draws
// nothing.

#include <optional>

#include "Engine/Graphics/Renderer.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    static constexpr float unitsPerMetre = 100;

    Sphere Bounds() const override;
    void PaintWorld(WorldPainter& painter) const override;

    // In metres. A side of 0 follows from the other by the sprite's shape, and both from the sprite's size.
    Vector2 extent{0};
    // Where its object lies in the picture, as fractions from the lower left corner.
    Vector2 origin{0.5F};
    Vector2 repeat{1};
    bool flipX = false;
    bool flipY = false;
    // Faces the camera, and turns only by its object's own angle about z.
    bool billboard = false;

protected:
    void Configure(const LayoutNode& node) override;

private:
    Vector2 Size() const;
};

// The camera's axes, turned by `degrees` and scaled, at a point of the world.
Matrix Billboard(const Matrix& eye, Vector3 position, Vector2 scale, float degrees);

// Draws a rectangle of the matrix's x-y plane.
void DrawQuad(WorldPainter& painter, const Matrix& plane, const Rect& rect, const Sprite& sprite, const Rect& uv,
              Color color);

}  // namespace Engine
