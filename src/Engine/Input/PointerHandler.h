#pragma once

// Base of the components that the pointer reaches. Each gesture goes to the nearest enabled handler, from the object
// that was hit upwards, that takes it.

#include "Engine/Core/Component.h"

namespace Engine {

// Positions are in canvas units from the bottom left of the window.
struct PointerEvent {
    Vector2 position{0};
    Vector2 pressPosition{0};

    Vector2 Travel() const { return position - pressPosition; }
};

class PointerHandler : public Component {
public:
    // Whether its object's rectangle can be hit even if nothing is drawn there.
    virtual bool HasHitArea() const { return true; }

    virtual bool TakesPress() const { return false; }
    virtual void OnPress(const PointerEvent& /*event*/) {}
    // Also when a drag takes the press away.
    virtual void OnRelease(const PointerEvent& /*event*/) {}
    // After a release over the same handler.
    virtual void OnClick(const PointerEvent& /*event*/) {}

    // Asked when the press has travelled far enough to be a drag.
    virtual bool TakesDrag(const PointerEvent& /*event*/) const { return false; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    // In every frame of the drag, moved or not.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

    virtual bool TakesWheel() const { return false; }
    virtual void OnWheel(float /*notches*/) {}

    // True to keep a new press from the widgets under it, as a list does that is stopped in mid-flight.
    virtual bool InterceptPress() { return false; }
};

}  // namespace Engine
