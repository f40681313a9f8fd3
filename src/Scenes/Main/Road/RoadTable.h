#pragma once

// One course, as read from its file.

#include "Scenes/Main/Road/Format/RoadObjectTable.h"

namespace Zd::Scenes::Main {

class RoadTable {
public:
    enum class RoadMode { Normal, Fire, Rocket, RocketFire };

    // Number and level count from 0; the rocket's courses have no level.
    static std::string GetCourseName(RoadMode mode, int number, int lv);

    // Reads the resource Json/NAME.txt. Throws if that is missing or holds no such course.
    RoadTable(RoadMode mode, int number, int lv);

    // Null if it has no such object.
    const RoadObjectData* FindById(int id) const;

    RoadMode mode;
    int number;
    int lv;
    std::string name;
    std::vector<RoadObjectData> list;
    // How many treasure slots it has.
    int treasureItemPlacement = 0;
};

constexpr bool IsRocket(RoadTable::RoadMode mode) {
    return mode == RoadTable::RoadMode::Rocket || mode == RoadTable::RoadMode::RocketFire;
}

constexpr bool IsFire(RoadTable::RoadMode mode) {
    return mode == RoadTable::RoadMode::Fire || mode == RoadTable::RoadMode::RocketFire;
}

}  // namespace Zd::Scenes::Main
