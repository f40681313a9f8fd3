// A page of baked sprites with their names, for looking the art over.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Baker {

struct ContactSheet {
    // Shell patterns. A built-in sprite goes by its name, a bundle's by "BUNDLE:NAME".
    std::vector<std::string> patterns;
    int cell = 180;
    int columns = 8;

    // Returns a PNG file. Throws when no sprite matches.
    std::string Draw(const std::filesystem::path& bakedFolder) const;
};

}  // namespace Baker
