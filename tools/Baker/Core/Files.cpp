/*
 * Reads, writes, lists and digests whole files for the rest of the baker, treating contents as raw
 * bytes and turning stream failures into a BakeError that names the path.
 */
#include "Baker/Core/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>

#include "Baker/Core/BakeError.h"

namespace Baker {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BakeError(path.string(), "cannot be read");
    std::string bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw BakeError(path.string(), "cannot be read to its end");
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // Two workers may store the same product at once, so each writes under a name of its own.
    static std::atomic<int> serial;
    // The draft lies in the target's own folder, so the rename stays within one file system.
    // Writing "a/b.png" first makes a file such as "a/b.png.0.draft".
    const fs::path draft = fmt::format("{}.{}.draft", path.string(), serial++);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, because flushing the last buffered bytes can still fail.
    file.close();
    if (!file) throw BakeError(path.string(), "cannot be written");
    fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    // The empty component adds a trailing slash: "out/web" gives 8, and "out/web/a/b.html" is cut
    // to "a/b.html".
    const size_t prefixLength = (folder / "").native().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().native().substr(prefixLength));
    }
    std::ranges::sort(files);
    return files;
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Baker
