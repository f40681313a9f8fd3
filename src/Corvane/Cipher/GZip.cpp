/*
 * Compresses and expands with zlib. Encode and Decode each set up a stream and pass it to Drain
 * with the matching step function, and Drain collects the output block by block until the stream
 * reports its end. The guard made right after the setup frees zlib's state, also when Drain
 * throws.
 */
#include "Corvane/Cipher/GZip.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace Corvane::Compression::GZip {
namespace {

using Runtime::Bytes;
using Runtime::ByteView;
using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The added 16 makes zlib use a gzip header and trailer instead of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;

// Steps the stream over the input until it ends.
Bytes Drain(z_stream& stream, ByteView input, int (*step)(z_stream*, int), int flush, std::size_t limit) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes output;
    std::array<std::uint8_t, 16384> block;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = block.data();
        stream.avail_out = block.size();
        status = step(&stream, flush);
        // When the input is cut short, a step that can make no progress gives Z_BUF_ERROR. That
        // lands here, so the loop cannot run forever.
        if (status != Z_OK && status != Z_STREAM_END) throw InvalidDataError("The gzip data is damaged or cut short.");
        // Tested before the block is stored, so the output never passes the limit, and at most one
        // block of 16384 bytes is expanded beyond it.
        if (stream.total_out > limit) throw InvalidDataError("The gzip data is too large.");
        // next_out stands just past the bytes that this step wrote, so a block that is partly
        // filled adds only those.
        output.insert(output.end(), block.data(), stream.next_out);
    }
    return output;
}

}  // namespace

Bytes Encode(ByteView input) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const StreamEnd end(&stream, deflateEnd);
    // Z_FINISH says that all input is present; deflate gives Z_OK as long as it needs more room
    // for output.
    return Drain(stream, input, deflate, Z_FINISH, SIZE_MAX);
}

Bytes Decode(ByteView input, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK) throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    return Drain(stream, input, inflate, Z_NO_FLUSH, limit);
}

}  // namespace Corvane::Compression::GZip
