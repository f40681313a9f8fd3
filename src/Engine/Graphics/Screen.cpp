/*
 * Fits the picture into the window and converts points between the two.
 */
#include "Engine/Graphics/Screen.h"

#include <glm/common.hpp>

#include "Engine/Graphics/Canvas.h"

namespace Engine {

void Screen::Resize(glm::ivec2 windowPixels) {
    constexpr Vector2 largestSize{1000, 1750};
    // At least one pixel, since FromWindow and Size divide by the scale that follows from it.
    window_ = glm::max(windowPixels, 1);
    const Vector2 fit = Vector2(window_) / referenceSize;
    scale_ = std::min(fit.x, fit.y);
    // A 1500 x 1334 window has scale 1 and a picture 1000 wide, leaving bars of 250 at each side.
    pixels_ = glm::min(window_, glm::ivec2(glm::ceil(largestSize * scale_)));
    Canvas::FitAllToScreen();
}

Vector2 Screen::FromWindow(Vector2 pixel) {
    return FromCanvas((pixel - Vector2(window_) * 0.5F) * Vector2(1, -1) / scale_);
}

Vector2 Screen::ToWindow(Vector2 point) {
    return ToCanvas(point) * Vector2(1, -1) * scale_ + Vector2(window_) * 0.5F;
}

}  // namespace Engine
