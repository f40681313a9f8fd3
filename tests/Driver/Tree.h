#pragma once

// What is on the screen, as text.

#include <ostream>

#include "Driver/Target.h"

namespace Driver {

// The scenes and canvases, and the texts and widgets that can be seen on them.
void PrintTree(std::ostream& out);

// Every object from this one down, with its components and its rectangle in screen points.
void PrintEverything(std::ostream& out, Object& object, int depth = 0);

}  // namespace Driver
