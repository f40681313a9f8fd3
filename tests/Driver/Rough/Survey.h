#pragma once

// What a player who knows nothing of the game sees: where they are, and what can be pressed.

#include "Driver/Pointer.h"

namespace Driver {

// A usable widget, list or drag area that a press would reach.
struct Spot {
    Ref<Object> object;
    Engine::Vector2 point;
};

std::vector<Spot> FindSpots();

// The scene on top and the dialog over it, such as "Home ModalProfile".
std::string CurrentPlace(Journey& journey);

}  // namespace Driver
