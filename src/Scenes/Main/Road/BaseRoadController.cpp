/*
 * Lays courses on slots of road and takes them away again. CreateCourse counts the course, finds
 * its table, hangs a new object under the slot's road and goes through the table's entries,
 * leaving out what may not appear. Each remaining entry goes to Place at once or, in sequential
 * mode, into a queue that a per-frame callback empties. RemoveCourse undoes all of this for one
 * slot, and MoveOldestSegment uses it to turn a few segments into an endless road.
 */
#include "Scenes/Main/Road/BaseRoadController.h"

#include "API/Master/RunSettingFilter.h"
#include "API/Master/TreasureTables.h"
#include "Common/AppParmanentData.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"
#include "Runtime/Random.h"
#include "Scenes/Main/Road/RoadObjectDataManager.h"
#include "Scenes/Main/Road/RoadObjectPoolManager.h"

namespace Zd::Scenes::Main {

namespace {

using RoadMode = RoadTable::RoadMode;

// By mode: what counts its courses, and the course that the debug screens force on it.
struct ModeRecords {
    int RunCounters::* count;
    Row<RunCourseEntity> DebugCourses::* forced;
};
// CreateCourse indexes this by the mode's numeric value, so the rows must keep the order of
// RoadMode.
constexpr ModeRecords modeRecords[] = {
    {&RunCounters::courseNormalCount, &DebugCourses::debugNormalEntity},
    {&RunCounters::courseFireCount, &DebugCourses::debugFireCourseEntity},
    {&RunCounters::courseRocketCount, &DebugCourses::debugRocketCourseEntity},
    {&RunCounters::courseRocketFireCount, &DebugCourses::debugRocketFireCourseEntity},
};

// Rocket courses have a single list for each of their two modes, so `lv` matters only without the
// rocket.
const CourseList& LiveCourses(RoadMode mode, int lv) {
    const RunCourseHolder& courses = APIData::runCourseHolder;
    if (!IsRocket(mode)) return At(IsFire(mode) ? courses.fireModeCourses : courses.normalCourses, lv);
    return IsFire(mode) ? courses.pastaelleRocketFireModeCourses : courses.pastaelleRocketNormalCourses;
}

// A forced course replaces both the drawn number and the level, since its number is looked up
// under its own level. Rocket tables are found under anyLevel in either case.
const RoadTable& FindCourse(RoadMode mode, int position, int lv, const Row<RunCourseEntity>& forced) {
    const int number = forced ? forced->settingIndex.Get() : At(LiveCourses(mode, lv).indexes, position);
    if (forced) lv = forced->GetLevelFromZero();
    return RoadObjectDataManager::instance()->Find(mode, number, IsRocket(mode) ? RoadObjectDataManager::anyLevel : lv);
}

// Which of a course's treasure slots are filled: by chance one of a normal course's, and all of any other's.
class TreasureChoice {
public:
    // A normal course gets a treasure only during a live event, if the level's chance comes up and
    // the table has slots at all. Fire courses fill theirs even without an event; the remaining
    // modes need one.
    explicit TreasureChoice(const RoadTable& table) {
        const bool live = APIData::treasureEventHolder.publish();
        if (table.mode != RoadMode::Normal) {
            all_ = live || table.mode == RoadMode::Fire;
        } else if (live && IsLucky(table.lv) && table.treasureItemPlacement > 0) {
            // With three slots, a draw of 1 fills the second and leaves the others empty.
            chosen_ = Random::Game().Range(0, table.treasureItemPlacement);
            all_ = AppParmanentData::debugAllTreasureItemActive;
        }
    }

    // To be asked exactly once for each treasure slot, in table order, because each call counts
    // one. Without a choice chosen_ stays -1, which the count from 0 never meets.
    bool FillsNextSlot() { return met_++ == chosen_ || all_; }

private:
    static bool IsLucky(int lv) {
        constexpr int always = MainServerData::treasureItemNormalCourseRateDenominator;
        const int rate = At(MainServerData::instance()->treasureItemNormalCourseRateTable, lv);
        // The full rate wins without drawing. Otherwise, out of 100, a rate of 30 would win on
        // draws below 30.
        return rate == always || Random::Game().Range(0, always) < rate;
    }

    bool all_ = false;
    int chosen_ = -1;
    int met_ = 0;
};

// Kinds that were not prepared are skipped silently. BoosterRandom is let through without an entry
// of its own.
bool CanPlace(RoadObjectType type) {
    if (IsBooster(type) && !APIData::runSettingFilter.boosterEnabled()) return false;
    return type == RoadObjectType::BoosterRandom ||
           RoadObjectDataManager::instance()->prepareRoadObjectDictionary.contains(type);
}

RoadObjectPoolManager& Pools() {
    return *RoadObjectDataManager::instance()->roadObjectPoolManager;
}

}  // namespace

void BaseRoadController::Configure(const LayoutNode& node) {
    if (!node.Get("sequential", false)) return;
    sequence_.emplace();
    EveryFrame([this] { PlaceNextInSequence(); });
}

// The slot must have been emptied by RemoveCourse first: its instance is overwritten here, and the
// old one could then no longer be destroyed through the slot.
void BaseRoadController::CreateCourse(int point, RoadMode mode, int position, int lv, float z) {
    MainResultData& result = *MainResultData::instance();
    const ModeRecords& records = modeRecords[static_cast<int>(mode)];
    ++(result.*records.count);
    const RoadTable& table = FindCourse(mode, position, lv, result.*records.forced);

    RoadInfo& slot = At(roadInfo, point);
    slot.instance = Object::Create(table.name, slot.road);
    slot.instance->transform.SetLocalPosition({0, 0, z});

    const CourseMode courseMode = IsFire(mode) ? CourseMode::ToFire : CourseMode::ToNormal;
    TreasureChoice treasure(table);
    for (const RoadObjectData& data : table.list) {
        // The order of the tests matters: FillsNextSlot may only count entries that are treasure
        // slots.
        if (!CanPlace(data.type) || (data.type == RoadObjectType::TreasureEvent && !treasure.FillsNextSlot())) continue;
        const Vector3 at(data.x, data.y, data.z);
        if (sequence_) {
            sequence_->push_back({point, data.type, at, courseMode});
        } else {
            Place(point, data.type, at, courseMode);
        }
    }
}

// The slot's list is what RemoveCourse later gives back, so every object has to be entered there.
// `point` is set before Recycle so that an override can already rely on it.
Ref<BaseRoadObject> BaseRoadController::Place(int point, RoadObjectType type, Vector3 position, CourseMode courseMode) {
    RoadInfo& slot = At(roadInfo, point);
    const Ref<BaseRoadObject> object = Pools().CreateRoadObject(type, slot.instance, position);
    slot.list.push_back(object);
    object->point = point;
    object->Recycle(courseMode);
    return object;
}

void BaseRoadController::PlaceNextInSequence() {
    if (!sequence_ || sequence_->empty()) return;
    // A copy, since pop_front destroys the element.
    const Placement next = sequence_->front();
    sequence_->pop_front();
    Place(next.point, next.type, next.position, next.courseMode);
}

void BaseRoadController::RemoveCourse(RoadInfo& slot) {
    // Objects still waiting for this slot must go too, or they would turn up on the next course
    // laid there. The comparison is by address, so `slot` has to be an element of roadInfo.
    if (sequence_) std::erase_if(*sequence_, [&](const Placement& queued) { return &roadInfo[queued.point] == &slot; });
    for (const auto& object : slot.list) Pools().Recycle(object);
    slot.list.clear();
    // The objects have gone back to the pools before their course is destroyed. Emptying the
    // instance makes a second call harmless, also on a slot that never had a course.
    if (const Ref<Object> course = std::exchange(slot.instance, {})) course->Destroy();
}

void BaseRoadController::RemoveAllCourses() {
    for (RoadInfo& slot : roadInfo) RemoveCourse(slot);
}

float BaseRoadController::CameraZ() const {
    if (!camera_) camera_ = World::GetWithTag("MainCamera");
    return camera_->transform.Position().z;
}

// Moves at most one segment a call. On the fire road at z 0 the first course ends at 350 and the
// segments stand at 200, 500 and 800: once the camera reaches 352, only the one at 200 lies before
// 350. It moves by 900 to 1100, and the next end is 650.
Ref<Object> BaseRoadController::MoveOldestSegment() {
    constexpr float cameraMargenZ = 2;
    if (currentRoadPosition() > CameraZ() - cameraMargenZ) return {};
    for (RoadInfo& slot : roadInfo) {
        Transform& segment = slot.road->transform;
        if (segment.Position().z >= currentRoadPosition()) continue;
        RemoveCourse(slot);
        distance += roadLen;
        segment.SetLocalPosition(segment.LocalPosition() +
                                 Vector3(0, 0, roadLen * static_cast<float>(roadInfo.size())));
        return slot.road;
    }
    return {};
}

}  // namespace Zd::Scenes::Main
