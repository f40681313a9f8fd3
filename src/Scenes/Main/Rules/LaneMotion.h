#pragma once

// The runner's way between the three lanes.

#include <utility>

#include "Runtime/Enum.h"
#include "Scenes/Main/Rules/FloatLerp.h"

namespace Zd::Scenes::Main {

NAMED_ENUM(LaneInfo, left, center, right);

class LaneMotion {
public:
    static constexpr float sideDelta = 1.5F;
    static constexpr float moveTime = 0.2F;

    static float XOf(LaneInfo lane) { return static_cast<float>(static_cast<int>(lane) - 1) * sideDelta; }

    // They differ during a move.
    LaneInfo currentLane() const { return current_; }
    LaneInfo requestLane() const { return request_; }
    bool IsMoving() const { return current_ != request_; }
    // -1 to the left, 1 to the right, 0 at rest.
    int Direction() const { return static_cast<int>(request_) - static_cast<int>(current_); }

    bool CanMove(int direction) const {
        return !IsMoving() && current_ != (direction < 0 ? LaneInfo::left : LaneInfo::right);
    }

    void Move(int direction, float x) {
        request_ = static_cast<LaneInfo>(static_cast<int>(current_) + direction);
        way_.StartFloatLerp(x, XOf(request_), moveTime);
    }

    // Turns round, as if it came from the lane that it was heading for.
    void BounceBack(float x) {
        std::swap(current_, request_);
        bounced_ = true;
        way_.StartFloatLerp(x, XOf(request_), moveTime);
    }

    void PutIn(LaneInfo lane) {
        current_ = request_ = lane;
        bounced_ = false;
    }

    // Moves x on. Returns the direction of a lane change that this completes, or else 0; a bounce is none.
    int Step(float& x) {
        if (!IsMoving()) return 0;
        x = way_.UpdateFloatLerp();
        if (!way_.IsOver()) return 0;
        const int completed = bounced_ ? 0 : Direction();
        PutIn(request_);
        return completed;
    }

private:
    LaneInfo current_ = LaneInfo::center;
    LaneInfo request_ = LaneInfo::center;
    bool bounced_ = false;
    FloatLerp way_;
};

}  // namespace Zd::Scenes::Main
