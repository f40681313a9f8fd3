#pragma once

// Turns the frame's input into presses, clicks, drags and wheel turns for the PointerHandlers.

namespace Engine {

class PointerDispatcher {
public:
    static void Run();
};

}  // namespace Engine
