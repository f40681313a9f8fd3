// The characters as SVG sheets see them: "rig:cosplay1009/cheer" is the id of that costume in that pose.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "Baker/Rigs/Family.h"

namespace Baker {

class Cast {
public:
    explicit Cast(const Sources& sources);

    // An empty node if the id names no character. Of a motion, the first frame is drawn.
    pugi::xml_node Find(const std::string& id);

private:
    std::map<std::string, Family> families_;
    pugi::xml_document figures_;
};

}  // namespace Baker
