#pragma once

// A journey that survives one planted fault. It is a row of errands, each from `errand` to `errand done`. A line that
// the fault keeps from coming true gives its errand up; the player then finds the way home, and does it again unless
// it has come off after all.

#include "Driver/Journey.h"

namespace Driver::Errands {

// Skips to the errand's end if the fault can be blamed for it, and tells whether it can.
bool GiveUp(Journey& journey);

// For each frame.
void KillIfDue(Journey& journey);

}  // namespace Driver::Errands
