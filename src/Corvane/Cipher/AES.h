#pragma once

// AES-128 in CBC mode with PKCS#7 padding, over whole arrays.

#include "Runtime/Bytes.h"
#include "Runtime/Errors.h"

namespace Corvane::Cryptography {

// A key or vector of the wrong length, or a cipher text that does not decode (most often a wrong key).
struct CryptographicError : Runtime::Error {
    using Error::Error;
};

namespace AES {

// The length of a key, of a vector and of a block.
inline constexpr std::size_t blockSize = 16;

Runtime::Bytes Encode(Runtime::ByteView key, Runtime::ByteView iv, Runtime::ByteView input);
Runtime::Bytes Decode(Runtime::ByteView key, Runtime::ByteView iv, Runtime::ByteView input);

}  // namespace AES
}  // namespace Corvane::Cryptography
