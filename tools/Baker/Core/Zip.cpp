/*
 * Packs entries into a zip archive in memory and unpacks one again, through libzip. The smart
 * pointers release sources, archives and open entries, also when Require throws. Sources are
 * reference-counted, and libzip takes over one reference when it opens or adds one, so the code
 * keeps another for its own pointer. Entries get a fixed date, so that the time of packing does
 * not alter the bytes.
 */
#include "Baker/Core/Zip.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace Baker {

namespace {

using Buffer = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// A DOS date holds the day in its low 5 bits, then the month, then the years since 1980. The value
// is 33: day 1, month 1, year 0.
constexpr zip_uint16_t firstDosDate = 1 << 5 | 1;  // 1 January 1980
constexpr zip_uint32_t deflateLevel = 6;

void Require(bool succeeded, const std::string& action) {
    if (!succeeded) throw std::runtime_error("zip: cannot " + action);
}

// The bytes are not copied, so they must stay alive and unchanged as long as the source is in use.
Buffer BufferOver(std::string_view bytes) {
    Buffer buffer(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    Require(buffer != nullptr, "make a buffer");
    return buffer;
}

Archive Open(const Buffer& buffer, int flags) {
    Archive archive(zip_open_from_source(buffer.get(), flags, nullptr), zip_discard);
    Require(archive != nullptr, "open the archive");
    zip_source_keep(buffer.get());  // The archive has taken over one reference.
    return archive;
}

void Add(zip_t* archive, const std::string& name, const std::string& bytes) {
    const Buffer content = BufferOver(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, "add " + name);
    // Done only after success, since a failed zip_file_add leaves the reference with the caller.
    zip_source_keep(content.get());
    zip_file_set_dostime(archive, index, 0, firstDosDate, 0);
    // PNG data is already compressed, so deflating it would cost time for little gain.
    zip_set_file_compression(archive, index, name.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, deflateLevel);
}

std::string Content(const Buffer& buffer) {
    zip_stat_t stat;
    Require(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0, "open the result");
    std::string bytes(stat.size, '\0');
    Require(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "read the result");
    zip_source_close(buffer.get());
    return bytes;
}

}  // namespace

std::string Zip(const ZipEntries& entries) {
    const Buffer buffer = BufferOver({});
    Archive archive = Open(buffer, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) Add(archive.get(), name, bytes);
    // libzip reads the entries' bytes only now, so they must live until here. If closing fails,
    // the archive is still allocated and its pointer discards it.
    Require(zip_close(archive.get()) == 0, "write the archive");
    std::ignore = archive.release();  // Closing has freed it.
    return Content(buffer);
}

ZipEntries Unzip(const std::string& bytes) {
    const Buffer buffer = BufferOver(bytes);
    const Archive archive = Open(buffer, ZIP_RDONLY);
    ZipEntries entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t stat;
        const OpenEntry entry(zip_fopen_index(archive.get(), index, 0), zip_fclose);
        Require(entry && zip_stat_index(archive.get(), index, 0, &stat) == 0, "open an entry");
        // The string gets its full size first and is filled in place; a read that yields fewer
        // bytes counts as a failure.
        std::string& content = entries[stat.name] = std::string(stat.size, '\0');
        Require(zip_fread(entry.get(), content.data(), content.size()) == std::ssize(content), "read an entry");
    }
    return entries;
}

}  // namespace Baker
