/*
 * Places corners in the world and cuts them to a rectangle, one side at a time. ClipTo runs Cut
 * for each of the four sides, and each cut works on what the one before left in the shared corner
 * array. Corner order is kept, as both Cut and Area join each corner to the next and the last to
 * the first.
 */
#include "Engine/Render/Polygon.h"

#include <utility>

namespace Engine {

Polygon::Polygon(std::span<const Painter::Corner> corners, const Matrix& toWorld) {
    for (const auto& [position, uv, color] : corners.first(std::min(corners.size(), Painter::maxCorners))) {
        corners_[count_++] = {Vector2(toWorld[3]) + Vector2(toWorld[0]) * position.x + Vector2(toWorld[1]) * position.y,
                              uv, color};
    }
}

bool Polygon::ClipTo(const Rect& rect) {
    for (const int axis : {1, 0}) {
        Cut(axis, rect.min[axis], 1);
        Cut(axis, rect.max[axis], -1);
    }
    // A piece that only touches the rectangle along a side keeps two corners, and counts as gone.
    return count_ >= 3;
}

void Polygon::Cut(int axis, float edge, float inward) {
    const auto inside = [&](const Painter::Corner& corner) { return (corner.position[axis] - edge) * inward; };
    // With all corners inside nothing changes; an already empty polygon leaves here too.
    if (std::ranges::all_of(Corners(), [&](const Painter::Corner& corner) { return inside(corner) >= 0; })) return;

    const auto before = corners_;
    const std::size_t count = std::exchange(count_, 0);
    const auto keep = [this](const Painter::Corner& corner) {
        if (count_ < capacity) corners_[count_++] = corner;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Painter::Corner& from = before[i];
        const Painter::Corner& to = before[(i + 1) % count];
        if (inside(from) >= 0) keep(from);
        // Only a strict change of sign makes a new corner, so one lying exactly on the edge is not
        // doubled.
        if (!(inside(from) * inside(to) < 0)) continue;
        // From 3 inside to 1 outside, the crossing is at 3 / (3 + 1) = 0.75 of the way.
        const float part = inside(from) / (inside(from) - inside(to));
        keep({Lerp(from.position, to.position, part), Lerp(from.uv, to.uv, part), Lerp(from.color, to.color, part)});
    }
}

float Polygon::Area() const {
    float twice = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        const Vector2 from = corners_[i].position;
        const Vector2 to = corners_[(i + 1) % count_].position;
        twice += from.x * to.y - from.y * to.x;
    }
    // The sign depends only on the direction in which the corners run, which a mirroring matrix
    // reverses.
    return std::abs(twice) / 2;
}

}  // namespace Engine
