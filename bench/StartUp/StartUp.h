#pragma once

// From the start of the process to the first picture: the game as players get it, by turns with a bare window.

#include "bench/Measures.h"

namespace Bench {

Figures MeasureStartUp();

}  // namespace Bench
