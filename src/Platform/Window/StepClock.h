#pragma once

// Tells how many fixed steps of logic the real time has made due.

#include <algorithm>
#include <chrono>
#include <utility>

#include "Runtime/Time.h"

namespace Platform {

class StepClock {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration step = Clock::duration(std::chrono::seconds(1)) / Runtime::Time::stepsPerSecond;
    static constexpr int maxSteps = 4;

    Clock::time_point NextStep() const { return next_; }

    // Time counts from the first step. After a longer stall the lost time is given up, not caught up.
    int TakeSteps(Clock::time_point now) {
        if (!std::exchange(started_, true)) next_ = now;
        if (now < next_) return 0;
        const auto due = (now - next_) / step + 1;
        next_ = due > maxSteps ? now + step : next_ + due * step;
        return static_cast<int>(std::min<decltype(due)>(due, maxSteps));
    }

private:
    Clock::time_point next_ = Clock::now();
    bool started_ = false;
};

}  // namespace Platform
