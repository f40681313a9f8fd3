#pragma once

// Something that the runner can hit from the front or the side. It knows its lane.

#include "Scenes/Main/Road/BaseRoadObject.h"

namespace Zd::Scenes::Main {

class ObstacleBoxRoadObject : public BaseRoadObject {
public:
    void Recycle(CourseMode /*courseMode*/) override {
        constexpr float centreLaneReach = 1.2F;
        const float x = GetTransform().Position().x;
        if (x < -centreLaneReach) {
            lanePosition = LanePosition::Left;
        } else {
            lanePosition = x > centreLaneReach ? LanePosition::Right : LanePosition::Center;
        }
    }

private:
    // For one that stands in a layout, and is never placed.
    void Start() override { Recycle(CourseMode::ToNormal); }
};

}  // namespace Zd::Scenes::Main
