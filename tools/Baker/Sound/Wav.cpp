/*
 * Encodes samples as a WAV file without touching the disk: libsndfile writes through callbacks
 * into a string that grows as needed. The MemoryFile is passed to each callback as the user
 * pointer, and its position is shared by seeking, telling and writing.
 */
#include "Baker/Sound/Wav.h"

#include <sndfile.hh>
#include <stdexcept>

namespace Baker::Sound {
namespace {

// A file in memory, with the operations that libsndfile needs to write one.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return Of(self).position = origin + offset;
    }

    static sf_count_t Write(const void* data, sf_count_t count, void* self) {
        // Overwrites what lies at the position and appends whatever runs past the end, as
        // libsndfile goes back to fill in the header after the data.
        Of(self).bytes.replace(Tell(self), count, static_cast<const char*>(data), count);
        Of(self).position += count;
        return count;
    }
};

// A function of its own, so that the handle is destroyed, and the header thereby completed, before
// EncodeWav takes the bytes.
void WriteWav(MemoryFile& file, const Samples& samples) {
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, nullptr, MemoryFile::Write, MemoryFile::Tell};
    SndfileHandle sound(io, &file, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, sampleRate);
    if (sound.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(sound.strError());
    }
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
    MemoryFile file;
    WriteWav(file, samples);
    return std::move(file.bytes);
}

}  // namespace Baker::Sound
