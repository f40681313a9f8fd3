#pragma once

// Time as streams. Each subscriber has a timer of its own, which starts when it subscribes and counts game time.

#include "Runtime/Stream.h"

namespace Runtime {

// One value after the delay, then the end.
Stream<> Timer(double seconds);

// 0, 1, 2 and so on, the first after one period.
Stream<int> Interval(double seconds);

}  // namespace Runtime
