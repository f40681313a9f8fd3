#pragma once

// The frame loop's clocks, in seconds. They move by whole steps and never read the machine's clock.

#include <cstdint>

namespace Runtime {

class Time {
public:
    static constexpr int stepsPerSecond = 60;
    static constexpr float step = 1.0F / stepsPerSecond;

    // Game time: scaled, so it stands still at time scale 0.
    static double Now() { return now_; }
    static float Delta() { return delta_; }

    static double Real() { return static_cast<double>(frame_) / stepsPerSecond; }
    static std::int64_t FrameCount() { return frame_; }

    // A new scale holds from the next frame on.
    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale; }

    // Begins the next frame. Only the frame loop calls this.
    static void Advance() {
        ++frame_;
        delta_ = step * scale_;
        now_ += static_cast<double>(scale_) / stepsPerSecond;
    }

private:
    static inline std::int64_t frame_ = 0;
    static inline double now_ = 0;
    static inline float delta_ = step;
    static inline float scale_ = 1;
};

}  // namespace Runtime
