#pragma once

// The countdowns of the magnet, the rocket and the boosters.

#include <array>

#include "API/Master/BoosterTables.h"
#include "Engine/Core/Math.h"

namespace Zd::Scenes::Main {

class RunTimer {
public:
    bool IsRunning() const { return running_; }
    // The part of its ring that is left.
    float Fill() const { return timer_ > 0 ? Engine::Clamp01(timer_ / denominator_) : 0; }

    // Both add time. Refill makes the ring full again; under Extend its whole never shrinks.
    void Refill(float seconds) {
        Extend(seconds);
        denominator_ = timer_;
    }

    void Extend(float seconds) {
        running_ = true;
        timer_ += seconds;
        denominator_ = std::max(denominator_, timer_);
    }

    void Stop() { *this = {}; }

    // Tells whether it has just run out.
    bool Tick(float seconds) {
        if (!running_) return false;
        timer_ -= seconds;
        if (timer_ <= 0) Stop();
        return !running_;
    }

private:
    bool running_ = false;
    float timer_ = 0;
    float denominator_ = 0;
};

class RunTimers {
    using Kind = API::Booster::type;

public:
    static constexpr std::array timedBoosters{Kind::Munchel, Kind::Hip, Kind::Jump, Kind::Rolling, Kind::DoubleJump};

    RunTimer& Of(Kind kind) { return Runtime::At(timers_, API::Booster::typeInt(kind) - 1); }
    RunTimer& magnet() { return Of(Kind::Magnet); }
    RunTimer& rocket() { return Of(Kind::PastelleRocket); }

private:
    std::array<RunTimer, API::Booster::count> timers_;
};

}  // namespace Zd::Scenes::Main
