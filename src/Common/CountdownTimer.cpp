/*
 * Builds the countdown from an immediate first value and a one-second interval.
 */
#include "Common/CountdownTimer.h"

#include "Common/Util.h"
#include "Runtime/Timers.h"

namespace Zd::Common::CountdownTimer {

Runtime::Stream<int> CreateCountdownTimer(int lastSeconds) {
    return Runtime::Stream<int>::Create([lastSeconds](const Runtime::Sink<int>& sink) {
        const auto tick = [sink](int left) { left > 0 ? sink.OnNext(left) : sink.OnCompleted(); };
        tick(lastSeconds);
        // The index starts at 0, so from 3 the ticks give 2, 1 and then 0, which completes the
        // stream.
        return Runtime::Interval(1).Subscribe([tick, lastSeconds](int index) { tick(lastSeconds - index - 1); });
    });
}

Runtime::Stream<int> CreateCountdownTimer(Runtime::DateTime time) {
    return CreateCountdownTimer(Util::LastSeconds(time));
}

}  // namespace Zd::Common::CountdownTimer
