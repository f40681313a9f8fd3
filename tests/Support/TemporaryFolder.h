/*
 * Makes a uniquely named folder in the system's temporary directory and owns it until destruction.
 */
#pragma once

// A fresh folder that is removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Runtime/Files.h"

namespace Testing {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "pirorun-XXXXXX";
        // mkdtemp overwrites the six X in place, so `name` holds the real path only afterwards.
        if (!::mkdtemp(name.data())) throw Runtime::FileError("Cannot make " + name);
        path_ = name;
    }
    // A copy would remove the folder while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace Testing
