// One bake: plans every step, runs the jobs that are new, and publishes the result.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Baker/Core/Step.h"

namespace Baker {

struct BakeReport {
    size_t jobs = 0;
    size_t jobsRun = 0;
    // Each names its source file. With any of these, the published files are left as they were.
    std::vector<std::string> errors;
};

BakeReport Bake(const std::vector<Step>& steps, const Sources& sources, const std::filesystem::path& folder);

}  // namespace Baker
