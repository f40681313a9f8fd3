/*
 * Makes timer streams out of routines that wait in game time and push counts into a sink. Timer is
 * the first value of an Interval.
 */
#include "Runtime/Timers.h"

#include "Runtime/Wait.h"

namespace Runtime {
namespace {

Routine Tick(double period, Sink<int> sink) {
    const double start = Time::Now();
    for (int count = 0;; ++count) {
        // Each due time is reckoned from the start, so lateness does not add up: with period 0.5
        // the third value is due at start + 1.5.
        co_await Delay(start + period * (count + 1) - Time::Now());
        sink.OnNext(count);
    }
}

// Starts the routine, which stops when the subscription ends.
Subscription RunWhileSubscribed(Routine routine) {
    // A shared_ptr to null still runs its deleter. The subscriber's callback holds the last copy,
    // so releasing that callback stops the routine.
    const std::shared_ptr<void> stopper(nullptr, [handle = routine.Handle()](void*) { handle.Stop(); });
    std::move(routine).Start();
    return Subscription(std::make_shared<Detail::Subscriber>([stopper](const void*) {}, nullptr));
}

}  // namespace

Stream<> Timer(double seconds) {
    return Interval(seconds).First().Select([] { return Unit{}; });
}

Stream<int> Interval(double seconds) {
    return Stream<int>::Create(
        [seconds](Sink<int> sink) { return RunWhileSubscribed(Tick(seconds, std::move(sink))); });
}

}  // namespace Runtime
