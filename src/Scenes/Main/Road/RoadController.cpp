/*
 * Runs the endless road as a ring of segments. Awake reads the course data, and Start builds the
 * object pool and lays the first three courses. Each frame then adjusts the speed level and, when
 * a segment has been left behind, hides it, shows the next in the ring and lays a course there.
 * Speed and course difficulty come from separate tables, and mapPointer_ marks the segment laid
 * last.
 */
#include "Scenes/Main/Road/RoadController.h"

#include "Engine/Assets/Resources.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"
#include "Scenes/Main/Road/ItemRoadObject.h"
#include "Scenes/Main/Road/RoadObjectDataManager.h"
#include "Scenes/Main/Road/RoadObjectPoolManager.h"
#include "Scenes/Main/Util.h"
#include "Service/Manager/Recovery.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(RoadController);

namespace {

constexpr int liveCourses = 3;
// From this level on, no course comes twice in a row.
constexpr int firstTopLevel = RunTuning::speedLevelNum - 3;

// Where each level after the first begins: for the speed by the road's position, for the courses by the metres laid.
constexpr float speedLevelStarts[] = {300, 600, 900, 1500, 2100};
// The zeros put every later course at level 3 or above. Levels 0 to 2 serve only the three courses
// that LayFirstCourses lays by number.
constexpr float courseLevelStarts[] = {0, 0, 0, 1200, 1800};

int LevelAt(std::span<const float> starts, float metres) {
    // Counts the starts that are not beyond the distance, so the table must ascend. For the speed
    // table 299 gives 0, 300 gives 1 and 950 gives 3.
    return static_cast<int>(std::ranges::upper_bound(starts, metres) - starts.begin());
}

}  // namespace

void RoadController::Configure(const LayoutNode& node) {
    BaseRoadController::Configure(node);
    node.Read("boosterTriplePos", boosterTriplePos_);
    node.Read("roadTextures", roadTextures_);
}

void RoadController::Awake() {
    // The same order as roadList, so that mapPointer_ can index both.
    for (const auto& segment : roadList) roadInfo.push_back({.road = segment});
    OrReboot(&RoadController::ReadCourses);
}

void RoadController::Start() {
    player_ = World::Get("PlayerController");
    OrReboot(&RoadController::LayFirstCourses);
    EveryFrame([this] {
        UpdateSpeedLevel();
        MoveRoad();
        if (CameraZ() > 0) startRoad->SetActive(false);
    });
}

// There is no run without its courses.
void RoadController::OrReboot(void (RoadController::*step)()) {
    try {
        (this->*step)();
    } catch (...) {
        ReportUnobserved();
        SetEnabled(false);
        Manager::ShowReboot();
    }
}

void RoadController::ReadCourses() {
    RoadObjectDataManager& data = *RoadObjectDataManager::instance();
    data.SetAllRoadTable();
    data.SetAllPrepareObject(Resources::GetLayout("RoadObjects"));
    boosterController_.StartUp();
}

void RoadController::LayFirstCourses() {
    RoadObjectDataManager& data = *RoadObjectDataManager::instance();
    data.roadObjectPoolManager = Object::Create("RoadObjectPool")->AddComponent<RoadObjectPoolManager>();
    data.roadObjectPoolManager->Init(data.prepareRoadObjectDictionary);

    MainResultData& result = *MainResultData::instance();
    result.speedLevel = 0;
    // UpdateSpeedLevel does nothing on a debug course, so this speed stays for the whole run.
    if (result.debugCourse) SetSpeedLevel(result.debugRunSpeed);

    distance = roadLen;
    // Segments beyond the first three wait hidden until MoveRoad reaches them.
    for (int i = 0; i < roadList.Count(); ++i) roadList[i]->SetActive(i < liveCourses);
    for (int level = 0; level < liveCourses; ++level) {
        mapPointer_ = level;
        InstantiateRoadLevel(level);
    }
    startRoad->SetCompanionAnimationData(MainServerData::instance()->otomoAnimationInfo, false);
}

void RoadController::Restart(float posZ) {
    // Moves the road on by posZ from where it is, not to that place.
    GetTransform().SetPosition(GetTransform().Position() + Vector3(0, 0, posZ));
    SetActive(true);
}

int RoadController::currentSpeedLevel() const {
    return MainResultData::instance()->speedLevel;
}

void RoadController::SetSpeedLevel(int level) {
    MainResultData::instance()->speedLevel = level;
    MainServerData::instance()->SetRunSpeed(level);
    // Comes last, so that listeners find the new level already stored.
    onSpeedLevelChanged.OnNext();
}

void RoadController::UpdateSpeedLevel() {
    if (player_->transform.Position().z < currentRoadPosition() || MainResultData::instance()->debugCourse) return;
    // The position of the road picks the level, not that of the runner, who only has to have
    // reached it.
    const int level = LevelAt(speedLevelStarts, currentRoadPosition());
    if (level != currentSpeedLevel()) SetSpeedLevel(level);
}

void RoadController::MoveRoad() {
    const Ref<Object> moved = MoveOldestSegment();
    if (!moved) return;
    // Hiding comes before showing: if the ring brings up this same segment next, it must end up
    // visible.
    moved->SetActive(false);
    mapPointer_ = (mapPointer_ + 1) % roadList.Count();
    roadList[mapPointer_]->SetActive(true);
    InstantiateRoadLevel(LevelAt(courseLevelStarts, distance));
}

void RoadController::InstantiateRoadLevel(int level) {
    const bool isTop = level >= firstTopLevel;
    const auto& rates = At(MainServerData::instance()->normalCourseRate, level);
    // Below the top levels -1 is passed, so no course is ruled out and repeats may occur. The top
    // levels share one memory, which holds across a change from one to the next.
    const int position = Util::GetRandomNo(rates, isTop ? lastTopLevelPosition_ : -1);
    if (isTop) lastTopLevelPosition_ = position;
    CreateCourse(mapPointer_, RoadMode::Normal, position, level);
    if (boosterController_.ShouldCreateBooster()) CreateBoosterRow();
}

// A lane stays empty if the group of boosters had too few.
void RoadController::CreateBoosterRow() {
    constexpr float laneXPosition[] = {-1.5F, 0, 1.5F};
    constexpr float height = 0.75F;
    const std::array<int, 3> ids = APIData::boosterHolder.GetRandomThreeBoostersId();
    std::vector<Ref<ItemRoadObject>> row;
    for (std::size_t lane = 0; lane < ids.size(); ++lane) {
        // An id of 0 means no booster; BoosterType would turn it into 1500, which is no kind,
        // whereas id 3 gives 1503.
        if (ids[lane] == 0) continue;
        // The setting counts from the start of the segment, while the place is relative to its
        // middle: with a length of 100, a setting of 20 becomes -30.
        const Vector3 position(laneXPosition[lane], height, boosterTriplePos_ - roadLen / 2);
        row.push_back(
            Place(mapPointer_, BoosterType(ids[lane]), position, CourseMode::ToNormal)->GetComponent<ItemRoadObject>());
    }
    // A second pass, because the row is complete only now. Each booster gets its own copy of the
    // list, which includes itself.
    for (const auto& booster : row) booster->SetUpForThreeContinuous(row);
}

}  // namespace Zd::Scenes::Main
