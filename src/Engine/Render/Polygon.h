#pragma once

// A convex piece of a graphic, placed in the world of the canvases, that can be cut to a rectangle.

#include <array>

#include "Engine/Graphics/Painter.h"

namespace Engine {

class Polygon {
public:
    // Each side of the rectangle can add one corner.
    static constexpr std::size_t capacity = Painter::maxCorners + 4;

    Polygon(std::span<const Painter::Corner> corners, const Matrix& toWorld);

    // Tells whether anything is left.
    bool ClipTo(const Rect& rect);
    float Area() const;
    std::span<const Painter::Corner> Corners() const { return std::span(corners_).first(count_); }

private:
    void Cut(int axis, float edge, float inward);

    std::array<Painter::Corner, capacity> corners_;
    std::size_t count_ = 0;
};

}  // namespace Engine
