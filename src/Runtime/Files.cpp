/*
 * Wraps POSIX descriptors so that a failed open, read, write or sync throws FileError, and builds
 * whole-file reading and saving on them. A save goes through a draft, in a fixed order: write,
 * sync, rename over the target, sync the folder. When a step fails, the draft or probe is removed
 * as far as possible before FileError is thrown.
 */
#include "Runtime/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace Runtime {
namespace {

namespace fs = std::filesystem;

// An open file whose every failure throws.
class File {
public:
    File(const fs::path& path, int flags, mode_t mode = 0)
        : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
        // A throwing constructor skips the destructor, so an invalid descriptor is never closed.
        if (descriptor_ < 0) Fail("open");
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor_); }

    std::string ReadAll() {
        std::string contents;
        std::array<char, 65536> block;
        // Zero means the end of the file and stops the loop; -1 counts as true and so reaches the
        // check.
        while (const ssize_t count = TEMP_FAILURE_RETRY(::read(descriptor_, block.data(), block.size()))) {
            if (count < 0) Fail("read");
            contents.append(block.data(), count);
        }
        return contents;
    }

    void WriteAll(std::string_view contents) {
        while (!contents.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(::write(descriptor_, contents.data(), contents.size()));
            if (count < 0) Fail("write");
            // One write may take only part of the contents; the rest goes round again.
            contents.remove_prefix(count);
        }
    }

    void Sync() {
        if (::fsync(descriptor_) != 0) Fail("sync");
    }

private:
    [[noreturn]] void Fail(std::string_view action) const {
        throw FileError(fmt::format("Cannot {} {}: {}", action, path_.string(), std::strerror(errno)));
    }

    fs::path path_;
    int descriptor_;
};

void Replace(const fs::path& path, const fs::path& draft, std::string_view contents, FileAccess access) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    // Done before the draft exists, so that private contents never lie in an open folder. An
    // existing folder is narrowed too.
    if (access == FileAccess::OwnerOnly) fs::permissions(folder, fs::perms::owner_all);

    // A leftover draft of the same name would make O_EXCL fail.
    fs::remove(draft);
    File file(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    file.WriteAll(contents);
    // Must come before the rename, or a crash could leave the final name on incomplete contents.
    file.Sync();
    fs::rename(draft, path);
    // The rename is an entry in the folder, which needs a sync of its own to last.
    File(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    return File(path, O_RDONLY).ReadAll();
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    try {
        return ReadFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void SaveFile(const fs::path& path, std::string_view contents, FileAccess access) {
    // Beside the target, because a rename cannot cross file systems; the process id keeps two
    // running programs apart.
    const fs::path draft = fmt::format("{}.{}.new", path.string(), ::getpid());
    try {
        Replace(path, draft, contents, access);
    } catch (const std::exception& error) {
        // With an error code the removal does not throw, so the first error is the one reported.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw FileError(fmt::format("{} was not saved. {}", path.string(), error.what()));
    }
}

void CheckWritableFolder(const fs::path& folder) {
    const fs::path probe = folder / fmt::format("probe.{}", ::getpid());
    try {
        fs::create_directories(folder);
        File(probe, O_WRONLY | O_CREAT | O_TRUNC, 0600).WriteAll("?");
        fs::remove(probe);
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove(probe, ignored);
        throw FileError(error.what());
    }
}

const fs::path& ProgramRoot() {
    // Two steps up from the executable: /opt/game/bin/run gives /opt/game.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return root;
}

bool IsPlainSegment(std::string_view name) {
    // Unsigned, so that the bytes of UTF-8 letters do not count as negative and fall below the
    // space.
    const auto isUnsafe = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isUnsafe);
}

}  // namespace Runtime
