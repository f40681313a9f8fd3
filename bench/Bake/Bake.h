#pragma once

// The asset baker: a full bake into an empty folder, and the same bake again with nothing changed.

#include "bench/Measures.h"

namespace Bench {

Figures MeasureBake();

}  // namespace Bench
