/*
 * Flattens an XML tree of nested objects into a table, which the constructor fills and the two
 * exports only read. Each position is relative to the parent, so they are summed on the way down
 * the tree. Mistakes in the XML throw from the constructor, before any file is written. Both
 * exports end in Save, which names the file after the course.
 */
#include "Course/RoadCreateController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "Runtime/Files.h"
#include "Runtime/Strings.h"

namespace Course {

using namespace Runtime;
using namespace Zd::Scenes::Main;

namespace {

using Position = std::array<float, 3>;

RoadObjectType ParseType(const std::string& text) {
    if (const auto number = TryParseInt(text)) return static_cast<RoadObjectType>(*number);
    if (const auto type = RoadKind::Find(text)) return *type;
    throw FormatError("\"" + text + "\" is no kind of road object.");
}

// Adds the offset axis by axis: "1 2 3" under a parent at 10, 0, 5 gives 11, 2, 8.
Position Moved(Position position, const std::string& offset) {
    std::istringstream numbers(offset);
    for (float& axis : position) {
        float by = 0;
        numbers >> by;
        axis += by;
    }
    const bool finite = std::ranges::all_of(position, [](float axis) { return std::isfinite(axis); });
    std::string rest;
    // Too few numbers, as in "1 2", leave the stream failed; too many, as in "1 2 3 4", leave
    // something for `rest`. The sums are tested as well, so adding up cannot carry an infinity
    // into the table.
    if (!numbers || !finite || numbers >> rest)
        throw FormatError("The position \"" + offset + "\" is not three numbers.");
    return position;
}

// Depth first, parents before their children, leaving out whatever is inactive.
void FindAllLoadObject(const pugi::xml_node& object, const Position& parent, RoadObjectTable& table) {
    for (const pugi::xml_attribute& attribute : object.attributes()) {
        const std::string name = attribute.name();
        if (name != "name" && name != "type" && name != "position" && name != "active") {
            throw FormatError("An object has no attribute \"" + name + "\".");
        }
    }
    // By now the attribute names have been checked even on an inactive object, but its children
    // are skipped unread.
    if (!ParseBool(object.attribute("active").as_string("true"))) return;
    const Position at = Moved(parent, object.attribute("position").as_string("0 0 0"));
    // An object without a type adds no entry but still moves its children, so it can serve as a
    // group.
    if (const auto type = object.attribute("type")) table.Add(ParseType(type.value()), at[0], at[1], at[2]);
    for (const pugi::xml_node& child : object.children()) FindAllLoadObject(child, at, table);
}

}  // namespace

RoadCreateController::RoadCreateController(const std::string& authoringXml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(authoringXml.c_str());
    if (!parsed) throw FormatError(Format("{0} at byte {1}.", parsed.description(), parsed.offset));

    // The name becomes a file's name, and a JSON key as it stands.
    table_.name = document.document_element().attribute("name").value();
    // The unsigned parameter matters: as signed chars, the bytes of a UTF-8 letter would be
    // negative, compare below the space and be refused.
    const auto needsEscape = [](unsigned char c) { return c == '"' || c == '\\' || c < ' '; };
    if (!IsPlainSegment(table_.name) || std::ranges::any_of(table_.name, needsEscape)) {
        throw ArgumentError("The course's name \"" + table_.name + "\" is not one plain file name.");
    }
    // The root is visited like any other object, so its own position shifts the whole course.
    FindAllLoadObject(document.document_element(), {}, table_);
}

std::filesystem::path RoadCreateController::CreateJson(const std::filesystem::path& folder) const {
    return Save(folder, ".txt", table_.CreateJson());
}

std::filesystem::path RoadCreateController::CountObjectToText(const std::filesystem::path& folder) const {
    std::vector<std::string> lines;
    for (const RoadObjectData& data : table_.list) {
        // Only the first entry of its kind passes, as the addresses are compared. Kinds A, B, A
        // give two lines, "A : 2" and then "B : 1".
        if (&*std::ranges::find(table_.list, data.type, &RoadObjectData::type) != &data) continue;
        const auto count = std::ranges::count(table_.list, data.type, &RoadObjectData::type);
        lines.push_back(RoadKind::NameOf(data.type) + " : " + std::to_string(count));
    }
    return Save(folder, "_DebugObjectCount_.txt", Join("\n", lines));
}

// The suffix goes straight onto the name: a course called "hill" becomes "hill.txt" or
// "hill_DebugObjectCount_.txt".
std::filesystem::path RoadCreateController::Save(const std::filesystem::path& folder, const char* suffix,
                                                 const std::string& text) const {
    if (!std::filesystem::is_directory(folder)) throw FileError("There is no folder " + folder.string() + ".");
    std::filesystem::path path = folder / (table_.name + suffix);
    SaveFile(path, text);
    return path;
}

}  // namespace Course
