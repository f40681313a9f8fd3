/*
 * Runs the fire road as a ring of segments behind a short start piece. Restart lays the whole ring
 * afresh and moves it to the runner; after that, a per-frame callback brings the oldest segment to
 * the front and lays a new course on it. Finish empties the ring and parks it.
 */
#include "Scenes/Main/Road/FireModeRoadController.h"

#include "Model/MainServerData.h"
#include "Scenes/Main/Util.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(FireModeRoadController);

namespace {

constexpr float startRoadLen = 50;
constexpr float startRoadHiddenAt = startRoadLen + 30;

}  // namespace

void FireModeRoadController::Configure(const LayoutNode& node) {
    BaseRoadController::Configure(node);
    node.Read("startPosition", startPosition_);
}

void FireModeRoadController::Awake() {
    // Slots follow the order of roadList, so roadPointer_ can index both.
    for (const auto& segment : roadList) roadInfo.push_back({.road = segment});
}

void FireModeRoadController::Start() {
    EveryFrame([this] {
        if (MoveOldestSegment()) InstantiateNextCourse();
        if (CameraZ() > GetTransform().Position().z + startRoadHiddenAt) startRoad->SetActive(false);
    });
}

void FireModeRoadController::Restart(float posZ, int speedLevel) {
    speedLevel_ = speedLevel;
    SetActive(true);
    InitialRoad();
    // Only after InitialRoad, which puts the road at the origin and would undo this.
    GetTransform().SetPosition({0, 0, posZ - startPosition_});
    startRoad->SetActive(true);
    startRoad->SetCompanionAnimationData(MainServerData::instance()->otomoAnimationInfo, true);
}

void FireModeRoadController::Finish() {
    RemoveAllCourses();
    SetActive(false);
    GetTransform().SetPosition({200, -10, GetTransform().Position().z});
}

void FireModeRoadController::InitialRoad() {
    RemoveAllCourses();
    // Back from where it was parked, since boxes take their lane from where they are placed.
    GetTransform().SetPosition(Vector3(0));
    // The end of the first segment, 350, where MoveOldestSegment starts to measure.
    distance = startRoadLen + roadLen;
    roadPointer_ = previousCourseNo_ = -1;
    for (int i = 0; i < roadList.Count(); ++i) {
        // A segment's origin is its middle, hence the half: 200, 500 and 800.
        roadList[i]->transform.SetLocalPosition({0, 0, startRoadLen + roadLen * (static_cast<float>(i) + 0.5F)});
        InstantiateNextCourse();
    }
}

// Segments leave in the order in which they were laid, so the next index is always the one just
// moved. From -1 the first is 0; after the last it wraps to 0.
void FireModeRoadController::InstantiateNextCourse() {
    roadPointer_ = (roadPointer_ + 1) % roadList.Count();
    previousCourseNo_ =
        Util::GetRandomNo(At(MainServerData::instance()->fireModeCourseRate, speedLevel_), previousCourseNo_);
    CreateCourse(roadPointer_, RoadMode::Fire, previousCourseNo_, speedLevel_);
}

}  // namespace Zd::Scenes::Main
