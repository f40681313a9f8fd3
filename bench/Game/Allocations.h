#pragma once

// Counts what C++ code takes from the heap, by standing in for operator new.

#include <cstdint>

namespace Bench {

// By the calling thread, since it began.
std::int64_t AllocationCount();

}  // namespace Bench
