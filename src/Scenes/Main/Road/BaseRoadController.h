#pragma once

// What the normal road, the fire road and the rocket's course have in common: slots, on which courses are laid from
// the pools and from which they are taken away again.

#include <deque>

#include "Scenes/Main/Road/BaseRoadObject.h"
#include "Scenes/Main/Road/RoadTable.h"

namespace Zd::Scenes::Main {

class BaseRoadController : public Component {
public:
    static constexpr float roadLen = 300;

protected:
    using RoadMode = RoadTable::RoadMode;

    struct RoadInfo {
        Ref<Object> road;      // what the course hangs under
        Ref<Object> instance;  // the course; empty if there is none
        std::vector<Ref<BaseRoadObject>> list;
    };

    void Configure(const LayoutNode& node) override;

    // Lays the live course at `position` of the draw for that mode and level, `z` along the slot's road, and counts it.
    void CreateCourse(int point, RoadMode mode, int position, int lv, float z = 0);
    // Adds one object to the slot's course.
    Ref<BaseRoadObject> Place(int point, RoadObjectType type, Vector3 position, CourseMode courseMode);
    // Gives everything on the slot back to the pools, whether or not it has been taken.
    void RemoveCourse(RoadInfo& slot);
    void RemoveAllCourses();

    // Where the oldest course ends.
    float currentRoadPosition() const { return distance + GetTransform().Position().z; }
    float CameraZ() const;
    // For a ring of segments: once the camera has left the oldest behind, empties it and moves it to the front.
    // Returns that segment, or nothing.
    Ref<Object> MoveOldestSegment();

    std::vector<RoadInfo> roadInfo;
    float distance = 0;

private:
    struct Placement {
        int point;
        RoadObjectType type;
        Vector3 position;
        CourseMode courseMode;
    };

    void PlaceNextInSequence();

    mutable Ref<Object> camera_;
    // With sequential="true", a course's objects wait here and are placed one a frame.
    std::optional<std::deque<Placement>> sequence_;
};

}  // namespace Zd::Scenes::Main
