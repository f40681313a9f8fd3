#pragma once

// A component that takes part in drawing the canvas that it lies on.

#include "Engine/Core/Component.h"

namespace Engine {

class Painter;

// What an object hands down to those under it.
struct PaintState {
    Rect clip;  // in the world of the canvases
    float alpha = 1;
};

class CanvasElement : public Component {
public:
    // Changes how its object and all under it are drawn.
    virtual void Affect(PaintState& /*state*/) const {}
    // Draws in its object's own coordinates. It must not change the scene.
    virtual void Paint(Painter& /*painter*/) const {}
    virtual bool IsCanvas() const { return false; }
};

}  // namespace Engine
