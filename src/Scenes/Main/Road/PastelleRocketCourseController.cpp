/*
 * Keeps two sky courses laid end to end in a ring of two slots. Restart clears the old ride,
 * resets the counters and lays both. The frame callback then swaps the oldest for a new one each
 * time the camera passes the current road position, until Finish removes them.
 */
#include "Scenes/Main/Road/PastelleRocketCourseController.h"

#include "Model/MainServerData.h"
#include "Scenes/Main/Util.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(PastelleRocketCourseController);

namespace {

constexpr int instanceNum = 2;
constexpr float courseDistance = 600;
constexpr float courseHight = 6;

}  // namespace

void PastelleRocketCourseController::Awake() {
    // Both slots share this object as their road, so only the centre given to a course sets it
    // apart.
    roadInfo.assign(instanceNum, {.road = GetObject()});
    EveryFrame([this] { UpdateCourse(); });
}

void PastelleRocketCourseController::Restart(float playerPosition, bool fireMode) {
    RemoveAllCourses();
    fireMode_ = fireMode;
    // The border between the two courses, which cover 0 to 1200. Each swap moves it on by 600, and
    // the sky lane is centred on it.
    distance = courseDistance;
    GetTransform().SetPosition({0, courseHight, playerPosition});
    coursePointer_ = 0;
    previousCourseNo_ = -1;
    for (int i = 0; i < instanceNum; ++i) InstantiateNextCourse();
    LaySkyLane();
}

void PastelleRocketCourseController::Finish() {
    RemoveAllCourses();
    if (skyLane_) skyLane_->SetActive(false);
}

// It lies under both courses.
void PastelleRocketCourseController::LaySkyLane() const {
    if (!skyLane_) return;
    skyLane_->transform.SetLocalPosition({0, 0, distance});
    skyLane_->SetActive(true);
}

// The slots take turns, so the next one holds the oldest course.
void PastelleRocketCourseController::UpdateCourse() {
    RoadInfo& oldest = roadInfo[coursePointer_ % instanceNum];
    // A slot without a course, as before the first Restart, has nothing to replace.
    if (!oldest.instance || CameraZ() < currentRoadPosition()) return;
    distance += courseDistance;
    RemoveCourse(oldest);
    InstantiateNextCourse();
    LaySkyLane();
}

void PastelleRocketCourseController::InstantiateNextCourse() {
    const RunTuning& tuning = *MainServerData::instance();
    const auto& rates = fireMode_ ? tuning.pastaelleRocketFireModeCourseRate : tuning.pastaelleRocketNormalCourseRate;
    previousCourseNo_ = Util::GetRandomNo(rates, previousCourseNo_);
    // Course 0 is centred at 300 and course 1 at 900. This has to be worked out before the call
    // below advances the pointer.
    const float centre = courseDistance * (static_cast<float>(coursePointer_) + 0.5F);
    CreateCourse(coursePointer_++ % instanceNum, fireMode_ ? RoadMode::RocketFire : RoadMode::Rocket, previousCourseNo_,
                 0, centre);
}

}  // namespace Zd::Scenes::Main
