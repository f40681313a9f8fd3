#pragma once

// The road of fire mode: a start piece and a ring of three segments, all with courses of one level.

#include "Scenes/Main/Road/BaseRoadController.h"
#include "Scenes/Main/Road/StartRoad.h"

namespace Zd::Scenes::Main {

class FireModeRoadController : public BaseRoadController {
public:
    // Lays the road under a runner who is at `posZ`.
    void Restart(float posZ, int speedLevel);
    // Takes its courses away and parks it out of sight.
    void Finish();

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void Start() override;
    void InitialRoad();
    void InstantiateNextCourse();

    Bound<StartRoad> startRoad{this, "startRoad"};
    BoundList<Object> roadList{this, "segment"};
    // How far behind the runner the road begins.
    float startPosition_ = 0;
    int speedLevel_ = 0;
    // The slot of the newest course, and its position in the draw.
    int roadPointer_ = -1;
    int previousCourseNo_ = -1;
};

}  // namespace Zd::Scenes::Main
