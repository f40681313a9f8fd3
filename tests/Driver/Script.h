#pragma once

// A journey file as a flat list of lines, with its includes and repeats written out.

#include <filesystem>
#include <string>
#include <vector>

namespace Driver {

struct Line {
    std::string place;  // "register.journey:12"
    std::string text;
};

// "-" is standard input. An include is looked for beside the including file, then among the project's journeys.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace Driver
