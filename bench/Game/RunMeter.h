#pragma once

// Measures the run that the bot is playing, from where it is up to a distance. A crash on the way is an error.

#include "Driver/Journey.h"
#include "bench/Measures.h"

namespace Bench {

Figures MeasureLogic(Driver::Journey& journey, int metres);
// A frame is one step and its picture, finished. The yardstick is drawn in between.
Figures MeasureFrames(Driver::Journey& journey, int metres);

}  // namespace Bench
