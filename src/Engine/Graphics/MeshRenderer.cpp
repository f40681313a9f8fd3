/*
 * Draws planes, discs, cylinders and boxes through a WorldPainter. PaintWorld sets up a Brush that
 * maps a unit cube onto the shape and brings the eye into the same cube, so that telling whether a
 * flat face is seen is a comparison with 0 and 1. Cap, Rim, Slices and Edges then work in cube
 * coordinates, and At turns these into world points.
 */
#include "Engine/Graphics/MeshRenderer.h"

#include <array>
#include <numbers>

#include <glm/ext/matrix_transform.hpp>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

namespace {

constexpr int x = 0;
constexpr int y = 1;
constexpr int z = 2;

// The axis that a face looks along, and those of its sprite's width and height.
struct Axes {
    int normal, u, v;
};
constexpr Axes frontAxes{z, x, y};
// Height is y here as on the front, so that pictures stand upright on the sides.
constexpr Axes sideAxes{x, z, y};
constexpr Axes topAxes{y, x, z};

constexpr Rect unit{{0, 0}, {1, 1}};
constexpr std::array<Vector2, 4> square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// As many corners as the painter takes at once, so that a round cap is a single face.
constexpr std::size_t segments = WorldPainter::maxCorners;

// Inside the square from 0 to 1.
Vector2 OnCircle(std::size_t index) {
    static const auto circle = [] {
        std::array<Vector2, segments> points{};
        for (std::size_t i = 0; i < segments; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
            points[i] = 0.5F + 0.5F * Vector2(std::cos(angle), std::sin(angle));
        }
        return points;
    }();
    // Wraps round, so that the last strip of a rim ends where the first began.
    return circle[index % segments];
}

}  // namespace

// Works in the cube from 0 to 1 that the shape fills, and draws only the faces that the camera is in front of.
struct MeshRenderer::Brush {
    Brush(const MeshRenderer& mesh, WorldPainter& painter) : mesh(mesh), painter(painter) {
        // A plane has no height, and a scale of 0 could not be inverted for the eye below.
        constexpr float thinnest = 1e-3F;
        const Matrix scaled = glm::scale(mesh.GetTransform().LocalToWorld(), glm::max(mesh.extent, thinnest));
        // Shifts within the cube, so `origin` is a share of the extent: 0.5 centres the shape on
        // its object.
        toWorld = glm::translate(scaled, -mesh.origin);
        // The eye in cube coordinates: a y of 1.5 is half the shape's height above its top.
        eye = glm::inverse(glm::mat3(toWorld)) * Vector3(painter.Eye()[3] - toWorld[3]);
    }

    Vector3 At(Axes axes, Vector2 point, float level) const {
        return toWorld[3] + toWorld[axes.u] * point.x + toWorld[axes.v] * point.y + toWorld[axes.normal] * level;
    }

    // An extent of 6 with tiles of 2 repeats the picture 3 times; without a tile size it is
    // stretched once.
    float Repeats(int axis) const { return mesh.tile[axis] > 0 ? mesh.extent[axis] / mesh.tile[axis] : 1; }

    // Of two opposite faces, the one that is seen.
    void Cap(Axes axes, bool round, const Sprite& sprite, Color color) const {
        const float height = eye[axes.normal];
        // Between the planes of both faces, or exactly on one, the eye sees neither.
        if (height >= 0 && height <= 1) return;
        const Vector2 repeats(Repeats(axes.u), Repeats(axes.v));
        const std::size_t count = round ? segments : square.size();
        std::array<WorldPainter::Corner, segments> corners;
        for (std::size_t i = 0; i < count; ++i) {
            const Vector2 point = round ? OnCircle(i) : square[i];
            corners[i] = {At(axes, point, height > 1 ? 1 : 0), point * repeats + mesh.textureOffset};
        }
        painter.DrawFace(sprite, std::span(corners).first(count), color);
    }

    void Rim(Axes axes) const {
        for (std::size_t i = 0; i < segments; ++i) {
            const Vector2 from = OnCircle(i);
            const Vector2 to = OnCircle(i + 1);
            // from + to - 1 points outwards from the centre of the circle. A strip is skipped
            // unless the eye lies on its outer side.
            if (glm::dot(from + to - 1.0F, Vector2(eye[axes.u], eye[axes.v]) - from) <= 0) continue;
            // The picture goes round the rim once and repeats only along the height.
            const Vector2 u = Vector2(i, i + 1) / static_cast<float>(segments);
            const float v = Repeats(axes.normal);
            const std::array<WorldPainter::Corner, 4> corners{{{At(axes, from, 0), {u[0], 0}},
                                                               {At(axes, to, 0), {u[1], 0}},
                                                               {At(axes, to, 1), {u[1], v}},
                                                               {At(axes, from, 1), {u[0], v}}}};
            painter.DrawFace(mesh.side, corners, mesh.color * mesh.sideColor);
        }
    }

    // Copies of the picture behind each other, whose edges are smooth where a rim of faces would be jagged.
    void Slices() const {
        constexpr int count = 4;
        for (int i = 1; i <= count; ++i) {
            const float part = static_cast<float>(i - 1) / (count - 1);
            Matrix plane = toWorld;
            // Goes from the far copy to the near one, at 0, 1/3, 2/3 and 1 of the depth, or the
            // reverse if the eye is on the other side. The last and nearest copy gets the full
            // colour.
            plane[3] += toWorld[z] * (eye.z > 0.5F ? part : 1 - part);
            DrawQuad(painter, plane, unit, mesh.GetSprite(), unit,
                     i == count ? mesh.color : mesh.color * mesh.sideColor);
        }
    }

    // The edges along one axis that border on a face that is seen.
    void Edges(Axes axes) const {
        // `level` comes from `square` and is exactly 0 or 1, so comparing for equality is sound.
        const auto isSeen = [this](int axis, float level) { return level == 0 ? eye[axis] < 0 : eye[axis] > 1; };
        const Color color = mesh.outlineColor.WithAlpha(mesh.outlineColor.a * mesh.color.a);
        for (const Vector2 point : square) {
            // Each corner of the square is an edge between two faces, and one seen face is enough.
            // An eye straight above the box gets the four edges round its top.
            if (!isSeen(axes.u, point.x) && !isSeen(axes.v, point.y)) continue;
            painter.DrawEdge(At(axes, point, 0), At(axes, point, 1), mesh.outline, color);
        }
    }

    const MeshRenderer& mesh;
    WorldPainter& painter;
    Matrix toWorld;
    Vector3 eye;
};

void MeshRenderer::Configure(const LayoutNode& node) {
    // Read first, as the shape decides about the sorting order and the extent below.
    node.Read("shape", shape);
    // Whatever stands on the ground comes after it.
    if (shape == Shape::plane) sortingOrder = -2;
    Renderer::Configure(node);
    node.Read("extent", extent);
    node.Read("origin", origin);
    node.Read("tile", tile);
    node.Read("side", side);
    node.Read("top", top);
    node.Read("sideColor", sideColor);
    node.Read("outline", outline);
    node.Read("outlineColor", outlineColor);
    // Comes after the reading, so a plane stays flat whatever extent the layout gives.
    if (shape == Shape::plane) extent.y = 0;
}

WorldElement::Sphere MeshRenderer::Bounds() const {
    const Transform& transform = GetTransform();
    // The radius is half the scaled diagonal, so it holds for any rotation: an extent of 3, 4 and
    // 0 at scale 1 gives 5 / 2 = 2.5.
    return {transform.ToWorld((0.5F - origin) * extent), glm::length(extent * ScaleOf(transform.LocalToWorld())) / 2};
}

void MeshRenderer::PaintWorld(WorldPainter& painter) const {
    // A shape scaled to nothing along an axis has no inverse, which Brush needs for the eye.
    if (glm::determinant(glm::mat3(GetTransform().LocalToWorld())) == 0) return;
    const Brush brush(*this, painter);
    if (shape == Shape::plane) return brush.Cap(topAxes, false, GetSprite(), color);
    if (shape == Shape::disc) return brush.Slices();
    if (shape == Shape::cylinder) {
        brush.Rim(topAxes);
        // Cap picks the end that is seen, so `top` is also the picture of the underside.
        return brush.Cap(topAxes, true, top ? top : GetSprite(), color);
    }
    // At most one face of each pair is drawn, and seen faces of a box do not cover each other, so
    // their order is free. The edges come last, over the faces.
    brush.Cap(sideAxes, false, side ? side : GetSprite(), color * sideColor);
    brush.Cap(topAxes, false, top ? top : GetSprite(), color);
    brush.Cap(frontAxes, false, GetSprite(), color);
    if (outline <= 0) return;
    for (const Axes axes : {frontAxes, sideAxes, topAxes}) brush.Edges(axes);
}

}  // namespace Engine
