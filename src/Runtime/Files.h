#pragma once

// Reading whole files, saving them so that no crash can leave half of one, and finding the program's own.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Errors.h"

namespace Runtime {

struct FileError : Error {
    using Error::Error;
};

// Throws FileError, naming the file.
std::string ReadFile(const std::filesystem::path& path);
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

enum class FileAccess { Default, OwnerOnly };

// Writes beside the file, checks, syncs and renames over it: whatever happens, the file holds the old contents or the
// new. Makes the folder when it is missing; OwnerOnly closes both to other users. Throws FileError.
void SaveFile(const std::filesystem::path& path, std::string_view contents, FileAccess access = FileAccess::Default);

// Makes the folder when it is missing, and shows that files can be made in it, with nothing synced: a check that costs
// a start no time. Throws FileError.
void CheckWritableFolder(const std::filesystem::path& folder);

// The folder above the running program's bin/, where assets/ and config/ lie.
const std::filesystem::path& ProgramRoot();

// Whether a name from outside, appended to a folder, stays directly inside it.
bool IsPlainSegment(std::string_view name);

}  // namespace Runtime
