#pragma once

// A number that moves evenly from one value to another, on game time.

#include "Engine/Core/Math.h"
#include "Runtime/Time.h"

namespace Zd::Scenes::Main {

class FloatLerp {
public:
    void StartFloatLerp(float start, float end, float lerpTime) {
        startPos_ = start;
        endPos_ = end;
        startTime_ = Runtime::Time::Now();
        moveTime_ = lerpTime;
    }

    // Exactly the end once the time is up.
    float UpdateFloatLerp() const {
        return IsOver() ? endPos_ : Engine::Lerp(startPos_, endPos_, Elapsed() / moveTime_);
    }
    bool IsOver() const { return Elapsed() >= moveTime_ - slack; }

private:
    // So that rounding never costs a frame.
    static constexpr float slack = 1e-4F;

    float Elapsed() const { return static_cast<float>(Runtime::Time::Now() - startTime_); }

    float startPos_ = 0;
    float endPos_ = 0;
    double startTime_ = 0;
    float moveTime_ = 0;
};

}  // namespace Zd::Scenes::Main
