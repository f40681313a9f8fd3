#pragma once

// gzip over whole arrays.

#include "Runtime/Bytes.h"
#include "Runtime/Errors.h"

namespace Corvane::Compression {

struct InvalidDataError : Runtime::Error {
    using Error::Error;
};

namespace GZip {

inline constexpr std::size_t defaultLimit = 64 << 20;

Runtime::Bytes Encode(Runtime::ByteView input);

// Throws InvalidDataError for what is no complete gzip member, or would grow beyond `limit` bytes.
Runtime::Bytes Decode(Runtime::ByteView input, std::size_t limit = defaultLimit);

}  // namespace GZip
}  // namespace Corvane::Compression
