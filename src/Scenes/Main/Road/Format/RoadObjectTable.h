#pragma once

// The records of a course file, and the one writer of such files: for the exporter and the baker.

#include <vector>

#include "Scenes/Main/Road/Format/ObjectData.h"
#include "Scenes/Main/Road/Format/RoadObjectType.h"

namespace Zd::Scenes::Main {

struct RoadObjectData {
    int id = 0;
    RoadObjectType type{};
    // In metres from the course's origin.
    float x = 0, y = 0, z = 0;

    void PropertyProcess(auto& proc) {
        proc.Property("id", id);
        proc.Property("type", type);
        proc.Property("x", x);
        proc.Property("y", y);
        proc.Property("z", z);
    }
};

struct RoadObjectTable {
    std::string name;
    std::vector<RoadObjectData> list;

    // Numbers it, from 1.
    void Add(RoadObjectType type, float x, float y, float z) {
        list.push_back({static_cast<int>(list.size()) + 1, type, x, y, z});
    }

    std::string CreateJson() const {
        JsonWriter objects;
        objects.ListDataProperty(list);
        return " { \"" + name + "\" : [ " + objects.json() + "]}";
    }
};

}  // namespace Zd::Scenes::Main
