#pragma once

// What the device's services would have sent elsewhere (push topics, attribution events, shares), as lines of a local
// file. A provided service.

#include <filesystem>
#include <string>

namespace Platform {

class Journal {
public:
    // Starts the file afresh, so that it holds one launch.
    explicit Journal(std::filesystem::path file);

    // A line that cannot be written is lost: the game does not depend on it.
    void Record(const std::string& line) const;
    std::string Read() const;

private:
    std::filesystem::path file_;
};

}  // namespace Platform
