#pragma once

// The seconds left, as a stream. From 3 it gives 3 on subscription, then 2 and 1, and ends a second later; from 0 or
// below it ends at once.

#include "Runtime/DateTime.h"
#include "Runtime/Stream.h"

namespace Zd::Common::CountdownTimer {

Runtime::Stream<int> CreateCountdownTimer(int lastSeconds);
// Until then on the server's clock.
Runtime::Stream<int> CreateCountdownTimer(Runtime::DateTime time);

}  // namespace Zd::Common::CountdownTimer
