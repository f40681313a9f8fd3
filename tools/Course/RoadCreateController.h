// Exports a course that has been laid out by hand, object by object. docs/courses.md describes the authoring file.
#pragma once

#include <filesystem>

#include "Scenes/Main/Road/Format/RoadObjectTable.h"

namespace Course {

// Every failure is thrown, with its reason.
class RoadCreateController {
public:
    explicit RoadCreateController(const std::string& authoringXml);

    // Each writes one file into a folder that exists, and returns its path.
    std::filesystem::path CreateJson(const std::filesystem::path& folder) const;
    std::filesystem::path CountObjectToText(const std::filesystem::path& folder) const;

private:
    std::filesystem::path Save(const std::filesystem::path& folder, const char* suffix, const std::string& text) const;

    Zd::Scenes::Main::RoadObjectTable table_;
};

}  // namespace Course
