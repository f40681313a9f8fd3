#pragma once

// The pointer and the back key as game code sees them in this frame. InputQueue is the device's side.

#include "Engine/Core/Math.h"

namespace Engine {

class Input {
public:
    // In canvas units from the bottom left of the window.
    static Vector2 PointerPosition();

    // A press and its release never fall in the same frame. The keys' flicks are presses too.
    static bool IsPointerDown();
    static bool IsPointerHeld();
    static bool IsPointerUp();

    // A real press began in this frame, not a key's flick.
    static bool IsTouchBegan();

    static bool IsBackKeyDown();
};

}  // namespace Engine
