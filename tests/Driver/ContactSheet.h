#pragma once

// A journey's screenshots side by side, small, so that they can be looked over at once.

#include <filesystem>
#include <string>
#include <vector>

namespace Driver {

// Writes sheet-1.png, sheet-2.png and so on, ten shots on each, and returns their paths. A single shot needs no sheet.
std::vector<std::string> WriteContactSheets(const std::vector<std::string>& shots, const std::filesystem::path& folder);

}  // namespace Driver
