#pragma once

// What lies under a point of the window, in the order things are drawn.

#include "Engine/Input/PointerHandler.h"

namespace Engine {

class HitTest {
public:
    // The topmost object there that stops the pointer, or nothing. The point is in canvas units from the bottom left.
    static Ref<Object> At(Vector2 point);

    // A pointer position in the object's own coordinates; the box round the object in the pointer's.
    static Vector2 ToLocal(const Object& object, Vector2 point);
    static Rect WindowRect(const Object& object);

    // The handler that a press on that object goes to, or nothing.
    static Ref<PointerHandler> PressHandler(const Ref<Object>& hit);

    // The nearest enabled handler, on the object or above it, that `takes` accepts.
    static Ref<PointerHandler> FindHandler(const Ref<Object>& hit, const std::function<bool(PointerHandler&)>& takes);
};

}  // namespace Engine
