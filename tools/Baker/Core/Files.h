// Whole files and their digests.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Baker {

std::string ReadFile(const std::filesystem::path& path);

// Makes the folders it needs, and never leaves half a file under the final name.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The files at any depth under `folder`, relative to it and sorted. A missing folder has none.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

}  // namespace Baker
