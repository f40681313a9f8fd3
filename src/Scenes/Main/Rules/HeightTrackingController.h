#pragma once

// Glides the height that the camera looks at, when the runner's ground has changed.

#include <algorithm>
#include <cmath>

#include "Runtime/Time.h"

namespace Zd::Scenes::Main {

class HeightTrackingController {
public:
    bool IsHeightTracking() const { return current_ != request_; }
    float currentHeight() const { return current_; }

    // Ignored during a glide. A small step is taken at once.
    void RequestHeightTracking(float start, float end, float speed) {
        constexpr float stepSize = 0.3F;
        if (IsHeightTracking()) return;
        current_ = std::abs(end - start) < stepSize ? end : start;
        request_ = end;
        speed_ = speed;
    }

    void Step() {
        const float reach = speed_ * Runtime::Time::step;
        current_ = std::clamp(request_, current_ - reach, current_ + reach);
    }

private:
    float current_ = 0;
    float request_ = 0;
    float speed_ = 0;
};

}  // namespace Zd::Scenes::Main
