/*
 * Places a sprite's rectangle in the world and hands its corners to the painter. PaintWorld takes
 * the plane from the object's matrix or, to face the camera, from Billboard, and DrawQuad turns
 * the rectangle on that plane into world positions. The particle system draws through the same two
 * functions.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include <array>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Configure(const LayoutNode& node) {
    Renderer::Configure(node);
    node.Read("extent", extent);
    node.Read("origin", origin);
    node.Read("repeat", repeat);
    node.Read("flipX", flipX);
    node.Read("flipY", flipY);
    node.Read("billboard", billboard);
}

// For a 200 x 100 sprite, an extent of (0, 0) gives 2 x 1 metres and (3, 0) gives 3 x 1.5.
Vector2 SpriteRenderer::Size() const {
    if (!GetSprite() || (extent.x != 0 && extent.y != 0)) return extent;
    const Vector2 size = GetSprite()->size;
    if (extent == Vector2(0)) return size / unitsPerMetre;
    return size * (extent.x != 0 ? extent.x / size.x : extent.y / size.y);
}

WorldElement::Sphere SpriteRenderer::Bounds() const {
    const Matrix& matrix = GetTransform().LocalToWorld();
    // The distance from the origin to the farther edge on each axis: half the size for an origin
    // of 0.5, all of it for 0 or 1. The sphere around the object so holds the picture at any
    // angle, a billboard's too.
    const Vector2 reach = Size() * (glm::abs(origin - 0.5F) + 0.5F);
    return {matrix[3], glm::length(reach * Vector2(ScaleOf(matrix)))};
}

void SpriteRenderer::PaintWorld(WorldPainter& painter) const {
    if (!GetSprite()) return;
    const Transform& transform = GetTransform();
    Matrix plane = transform.LocalToWorld();
    if (billboard) {
        // ScaleOf yields lengths without signs, so the local scale's signs are put back to keep a
        // mirrored sprite mirrored.
        const Vector2 scale = ScaleOf(plane) * glm::sign(transform.LocalScale());
        plane = Billboard(painter.Eye(), plane[3], scale, transform.LocalRotation().z);
    }
    // A negative size mirrors the rectangle about the origin, not about its middle: with an origin
    // of 0 and a width of 2, it spans 0 to -2 instead of 0 to 2.
    const Vector2 size = Size() * Vector2(flipX ? -1 : 1, flipY ? -1 : 1);
    DrawQuad(painter, plane, {-origin * size, (1.0F - origin) * size}, GetSprite(),
             {textureOffset, textureOffset + repeat}, color);
}

Matrix Billboard(const Matrix& eye, Vector3 position, Vector2 scale, float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // The turn is about the eye's z axis, which therefore goes in unchanged.
    return {(eye[0] * cosine + eye[1] * sine) * scale.x, (eye[1] * cosine - eye[0] * sine) * scale.y, eye[2],
            Vector4(position, 1)};
}

void DrawQuad(WorldPainter& painter, const Matrix& plane, const Rect& rect, const Sprite& sprite, const Rect& uv,
              Color color) {
    const auto at = [&](float x, float y) { return Vector3(plane[3] + plane[0] * x + plane[1] * y); };
    const std::array<WorldPainter::Corner, 4> corners{{{at(rect.min.x, rect.min.y), uv.min},
                                                       {at(rect.max.x, rect.min.y), {uv.max.x, uv.min.y}},
                                                       {at(rect.max.x, rect.max.y), uv.max},
                                                       {at(rect.min.x, rect.max.y), {uv.min.x, uv.max.y}}}};
    painter.DrawFace(sprite, corners, color);
}

}  // namespace Engine
