#pragma once

// The game's picture in the window. It measures 750 x 1334 canvas units and expands with the window's shape, as far
// as that of a tablet or a very tall phone; beyond that it lies between bars.
//
// A screen point, as the pointer's position, is in canvas units from the picture's lower left corner. The world
// position of anything on a canvas counts from the picture's centre.

#include "Engine/Core/Math.h"

namespace Engine {

class Screen {
public:
    static constexpr Vector2 referenceSize{750, 1334};

    // Until this is called, the window has one pixel for each unit of the reference size.
    static void Resize(glm::ivec2 windowPixels);

    static Vector2 Size() { return Vector2(pixels_) / scale_; }
    // In the world of the canvases.
    static Rect Bounds() { return {Size() * -0.5F, Size() * 0.5F}; }
    static Vector2 ToCanvas(Vector2 screenPoint) { return screenPoint - Size() * 0.5F; }
    static Vector2 FromCanvas(Vector2 canvasPoint) { return canvasPoint + Size() * 0.5F; }
    static float PixelsPerUnit() { return scale_; }

    // The picture's size, and its lower left corner in the window.
    static glm::ivec2 Pixels() { return pixels_; }
    static glm::ivec2 Origin() { return (window_ - pixels_) / 2; }
    static glm::ivec2 WindowPixels() { return window_; }

    // The part of the picture, in pixels from its lower left corner, that no notch or bar of the display covers.
    static Rect SafePixels() { return {insets_.min, Vector2(pixels_) - insets_.max}; }
    static void SetSafeInsets(Vector2 leftBottom, Vector2 rightTop) { insets_ = {leftBottom, rightTop}; }

    // The screen point at a pixel counted from the window's top left corner.
    static Vector2 FromWindow(Vector2 pixel);
    static Vector2 ToWindow(Vector2 point);

private:
    static inline glm::ivec2 window_{referenceSize};
    static inline glm::ivec2 pixels_{referenceSize};
    static inline float scale_ = 1;
    static inline Rect insets_;
};

}  // namespace Engine
