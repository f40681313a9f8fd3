#pragma once

// Hides whatever lies under its object and outside its rectangle.

#include "Engine/Graphics/CanvasElement.h"

namespace Engine {

class Clip final : public CanvasElement {
public:
    void Affect(PaintState& state) const override;
};

// The upright box round an object's rectangle, in the world of the canvases.
Rect WorldRect(const Transform& transform);

// What two rectangles share; IsEmpty if they lie apart.
Rect Intersection(const Rect& a, const Rect& b);

inline bool IsEmpty(const Rect& rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

}  // namespace Engine
