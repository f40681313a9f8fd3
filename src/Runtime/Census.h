#pragma once

// Running totals, by which the benchmark tells whether anything has started in a frame.

#include <cstdint>

namespace Runtime::Census {

// Tasks and routines, since the process began.
inline std::int64_t coroutinesBegun = 0;

}  // namespace Runtime::Census
