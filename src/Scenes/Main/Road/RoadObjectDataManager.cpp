/*
 * Loads the courses and templates that a run needs, then answers lookups in them. Courses lie by
 * value in one vector, searched from the front, so a reference or pointer handed out is good only
 * until SetAllRoadTable next clears it. Each setter empties what it fills first, so it can run
 * again.
 */
#include "Scenes/Main/Road/RoadObjectDataManager.h"

#include "API/Master/CourseTable.h"
#include "API/Master/TreasureTables.h"
#include "Model/MainServerData.h"

namespace Zd::Scenes::Main {

namespace {

// A row with another mode or ride gives no value, and SetAllRoadTable leaves it out.
std::optional<RoadTable::RoadMode> ModeOf(const RunCourseEntity& course) {
    using enum RoadTable::RoadMode;
    const bool fire = course.runModeId == RunCourseHolder::FireMode;
    if (!fire && course.runModeId != RunCourseHolder::Normal) return {};
    if (course.runRideId == RunCourseHolder::OnFoot) return fire ? Fire : Normal;
    if (course.runRideId == RunCourseHolder::Rocket) return fire ? RocketFire : Rocket;
    return {};
}

}  // namespace

void RoadObjectDataManager::SetAllRoadTable() {
    roadTable.clear();
    APIData::runCourseHolder.SetUp();
    MainServerData::instance()->SetUpCourseRate();
    for (const auto& course : APIData::runCourseHolder.all.entities) {
        if (const auto mode = ModeOf(*course))
            roadTable.emplace_back(*mode, course->settingIndex, course->GetLevelFromZero());
    }
}

void RoadObjectDataManager::SetAllPrepareObject(const Layout& templates) {
    prepareRoadObjectDictionary.clear();
    for (const auto& node : templates->children) {
        const auto type = RoadKind::Find(node->Require<std::string>("name"));
        if (!type) node->Fail("no kind of road object has this name.");
        if (!prepareRoadObjectDictionary.emplace(*type, Layout(node)).second)
            node->Fail("the kind has a template already.");
    }
    // Without its template the treasure kind gets no pool in Init, so no copy is made that would
    // need the treasureItem.
    const bool hasTreasure = APIData::treasureEventHolder.publish() && MainServerData::instance()->treasureItem;
    if (!hasTreasure) prepareRoadObjectDictionary.erase(RoadObjectType::TreasureEvent);
}

const RoadTable& RoadObjectDataManager::Find(RoadTable::RoadMode mode, int number, int lv) const {
    for (const RoadTable& table : roadTable) {
        // Rocket courses are stored with level 0, so ask for them with 0 or anyLevel. With
        // anyLevel the first match in table order wins.
        if (table.mode == mode && table.number == number && (lv == anyLevel || table.lv == lv)) return table;
    }
    throw NullReferenceError("The course table has no " + RoadTable::GetCourseName(mode, number, lv) + ".");
}

const RoadObjectData* RoadObjectDataManager::FindRoadObjectData(std::string_view courseName, int id) const {
    const auto table = std::ranges::find(roadTable, courseName, &RoadTable::name);
    return table == roadTable.end() ? nullptr : table->FindById(id);
}

}  // namespace Zd::Scenes::Main
