#pragma once

// The device's share sheet, as a provided service. It puts the text on the clipboard and says so.

#include <filesystem>
#include <string>

namespace Platform {

struct ShareSheet {
    // The address and the picture may be empty.
    void Share(const std::string& message, const std::string& url, const std::filesystem::path& picture) const;

    // The application's own folder, under which its pictures lie.
    std::filesystem::path dataFolder;
};

}  // namespace Platform
