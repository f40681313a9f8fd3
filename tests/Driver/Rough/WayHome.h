#pragma once

// The check that a screen has a way on: from wherever the game is, a patient player must get to a working Home with
// nothing but the pointer. No back key, no relaunch.

#include "Driver/Journey.h"

namespace Driver {

// Throws if ten minutes of game time are not enough.
void GoHome(Journey& journey);

}  // namespace Driver
