/*
 * Unpacks a zip that is held in memory and answers with a function that finds its files by path.
 * OpenZip reads one entry after the other into a map which that function shares, so neither the
 * archive nor its bytes are needed afterwards. Check turns a failed step into a FormatError.
 */
#include "Platform/Bundles/Zip.h"

#include <zip.h>
#include <map>

namespace Platform {
namespace {

constexpr zip_uint64_t maxUnpackedBytes = 64U << 20U;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Check(bool sound) {
    if (!sound) throw Runtime::FormatError("The zip file is damaged or too large.");
}

Archive Open(const std::string& bytes) {
    // The 0 leaves the buffer with the caller, so `bytes` has to outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Check(source != nullptr);
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), &zip_discard);
    // libzip takes over the source only if the opening succeeds.
    if (!archive) zip_source_free(source);
    Check(archive != nullptr);
    return archive;
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    std::string contents(entry.size, '\0');
    Check(file && zip_fread(file.get(), contents.data(), entry.size) == static_cast<zip_int64_t>(entry.size));
    return contents;
}

}  // namespace

Engine::FileReader OpenZip(const std::string& archive) {
    const Archive zip = Open(archive);
    auto files = std::make_shared<std::map<std::string, std::string>>();
    zip_uint64_t room = maxUnpackedBytes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
        zip_stat_t entry;
        // The limit is for all entries together, and is checked before memory is set aside: after
        // an entry of 60 MiB there is room for 4, and one of 5 is refused.
        Check(zip_stat_index(zip.get(), i, 0, &entry) == 0 && entry.size <= room);
        room -= entry.size;
        files->emplace(entry.name, ReadEntry(zip.get(), entry));
    }
    return [files](const std::string& path) {
        const auto found = files->find(path);
        return found != files->end() ? std::optional(found->second) : std::nullopt;
    };
}

}  // namespace Platform
