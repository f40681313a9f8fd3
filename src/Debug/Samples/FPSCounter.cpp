/*
 * Queues each frame's duration and, once five are held, publishes five divided by their sum:
 * frames of 0.02 seconds give 50.
 */
#include "Debug/Samples/FPSCounter.h"

#include <numeric>

namespace Zd::Debug {

void FPSCounter::Awake() {
    EveryFrame([this] { Measure(); });
}

void FPSCounter::Measure() {
    durations_.push_back(Time::Delta());
    if (durations_.size() < BufferSize) return;
    const float total = std::accumulate(durations_.begin(), durations_.end(), 0.0F);
    durations_.pop_front();
    if (total > 0) rate_.OnNext(BufferSize / total);
}

}  // namespace Zd::Debug
