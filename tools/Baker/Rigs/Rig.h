// One character: named parts made of SVG shapes, and a palette. It is put together from layers, each replacing parts
// and colours of the one before: what all figures share, the family's skeleton, the character's own file.
#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Baker/Rigs/Pose.h"

namespace Baker {

class Rig {
public:
    void AddLayer(pugi::xml_node layer);

    // Appends the part "figure" as a group of plain SVG that refers to nothing outside itself, and returns the group.
    pugi::xml_node Draw(const Pose& pose, pugi::xml_node parent) const;

private:
    void DrawChildren(pugi::xml_node source, const Pose& pose, pugi::xml_node parent) const;
    void DrawCopies(pugi::xml_node source, const Pose& pose, pugi::xml_node parent) const;
    void DrawElement(pugi::xml_node source, const Pose& pose, pugi::xml_node parent) const;
    void DrawClip(pugi::xml_node source, const Pose& pose, pugi::xml_node parent) const;
    pugi::xml_node Copy(pugi::xml_node source, const char* tag, pugi::xml_node parent) const;
    pugi::xml_node Part(const std::string& name) const;
    std::string Colour(const std::string& value) const;

    std::vector<std::shared_ptr<pugi::xml_document>> layers_;
    std::map<std::string, pugi::xml_node> parts_;
    std::map<std::string, std::string> palette_;
};

}  // namespace Baker
