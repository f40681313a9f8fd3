#pragma once

// The component at the root of everything that a course places.

#include "Common/Prelude.h"
#include "Scenes/Main/CourseMode.h"
#include "Scenes/Main/Road/Format/RoadObjectType.h"

namespace Zd::Scenes::Main {

// A set of lanes is the product of its primes.
enum class LanePosition {
    None = 7,
    Left = 2,
    Center = 3,
    Right = 5,
    LeftCenter = 6,
    LeftRight = 10,
    RightCenter = 15,
    AllLane = 30,
};

class BaseRoadObject : public Component {
public:
    // Makes it as new, each time that it has been placed.
    virtual void Recycle(CourseMode /*courseMode*/) {}

    RoadObjectType type{};
    LanePosition lanePosition = LanePosition::None;
    // The slot of the road that it lies on.
    int point = 0;
};

}  // namespace Zd::Scenes::Main
