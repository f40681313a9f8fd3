#pragma once

// Keeps a second copy of the game out of a data folder: each would save its own preferences, the player's identity
// among them, over the other's. The lock ends with the process, however that ends.

#include <filesystem>

namespace Platform {

class FolderLock {
public:
    // Throws if the folder is in use. One that cannot be made or locked at all is left unguarded.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

}  // namespace Platform
