#pragma once

// What the three roads of a run share: every course, the template of every kind, and the way to the pools. The normal
// road fills it anew for each run.

#include <map>

#include "Common/Singleton.h"
#include "Scenes/Main/Road/RoadTable.h"

namespace Zd::Scenes::Main {

class RoadObjectPoolManager;

class RoadObjectDataManager : public Singleton<RoadObjectDataManager> {
public:
    static constexpr int anyLevel = -1;

    // Reads the file of every row of the course table, live or not, so that none is read during play.
    void SetAllRoadTable();
    // Takes the children of the layout as templates, each for the kind that it is named after.
    void SetAllPrepareObject(const Layout& templates);

    // Throws if there is no such course.
    const RoadTable& Find(RoadTable::RoadMode mode, int number, int lv) const;
    // Null if there is no such course, or no such object in it.
    const RoadObjectData* FindRoadObjectData(std::string_view courseName, int id) const;

    std::vector<RoadTable> roadTable;
    std::map<RoadObjectType, Layout> prepareRoadObjectDictionary;
    Ref<RoadObjectPoolManager> roadObjectPoolManager;
};

}  // namespace Zd::Scenes::Main
