#pragma once

// The chain of one-shot server events that greets the player on the home screen.

#include "Runtime/Task.h"

namespace Zd::Scenes::Home {

// Shows each event that is due, once and in a fixed order, and ends when the last has been closed.
Runtime::Routine LoginEventsOnloads();

}  // namespace Zd::Scenes::Home
