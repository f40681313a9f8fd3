// Composes courses from patterns, and holds them to the rules that keep a course fair. Faults are thrown as
// std::runtime_error.
#pragma once

#include <map>

#include "Baker/Courses/Pattern.h"
#include "Scenes/Main/Road/Format/RoadObjectTable.h"

namespace Baker {

using Zd::Scenes::Main::RoadObjectTable;

class Composer {
public:
    // Each "NAME:" line begins a pattern.
    void AddPatterns(const std::string& text);
    // A course for each line "NAME: PATTERN PATTERN...", which may go on in the following lines.
    std::vector<RoadObjectTable> Compose(const std::string& text) const;

private:
    RoadObjectTable ComposeOne(const std::string& name, const std::vector<std::string>& words) const;

    std::map<std::string, Pattern> patterns_;
};

}  // namespace Baker
