/*
 * Builds a course from a JSON resource in which the course name serves twice, as the file name and
 * as the key of the object array.
 */
#include "Scenes/Main/Road/RoadTable.h"

#include <nlohmann/json.hpp>

#include "Engine/Assets/Resources.h"
#include "Runtime/Errors.h"
#include "Scenes/Main/Road/Format/JsonReader.h"

namespace Zd::Scenes::Main {

// Normal, number 2, level 0 gives "Course1_0003"; RocketFire with number 2 gives
// "RocketFireCourse_0003" at whatever level.
std::string RoadTable::GetCourseName(RoadMode mode, int number, int lv) {
    return fmt::format("{}{}Course{}_{:04}", IsRocket(mode) ? "Rocket" : "", IsFire(mode) ? "Fire" : "",
                       IsRocket(mode) ? "" : std::to_string(lv + 1), number + 1);
}

RoadTable::RoadTable(RoadMode mode, int number, int lv)
    : mode(mode), number(number), lv(IsRocket(mode) ? 0 : lv), name(GetCourseName(mode, number, lv)) {
    const std::string path = "Json/" + name + ".txt";
    // With exceptions off, malformed text yields a discarded value instead of a throw, and the
    // check below has to catch it.
    const auto file = nlohmann::json::parse(Engine::Resources::GetText(path), nullptr, false);
    const SafeValue::Value* objects = SafeValue::GetObject(file, name);
    if (!objects || !objects->is_array()) throw Runtime::FormatError(path + " holds no course of its name.");

    for (const SafeValue::Value& object : *objects) {
        list.push_back(ReadJsonObject<RoadObjectData>(object));
        if (list.back().type == RoadObjectType::TreasureEvent) ++treasureItemPlacement;
    }
}

const RoadObjectData* RoadTable::FindById(int id) const {
    // The first of equal ids wins.
    const auto found = std::ranges::find(list, id, &RoadObjectData::id);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace Zd::Scenes::Main
