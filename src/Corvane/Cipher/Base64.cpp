/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which need a buffer sized
 * beforehand and a result trimmed afterwards.
 */
#include "Corvane/Cipher/Base64.h"

#include <openssl/evp.h>

#include "Runtime/Errors.h"

namespace Corvane::Conversion {

std::string ToBase64(Runtime::ByteView bytes) {
    // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a closing NUL: 4
    // bytes need 8 + 1.
    Runtime::Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Runtime::Bytes FromBase64(std::string_view text) {
    Runtime::Bytes bytes((text.size() + 3) / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), Runtime::AsBytes(text).data(), static_cast<int>(text.size()));
    // The padding is decoded too, as zeros.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // A failed decode gives -1, which is below every padding count. "TWE=" decodes to 3 bytes, and
    // 1 of padding leaves 2.
    if (length < padding) throw Runtime::FormatError("The text is not Base64.");
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace Corvane::Conversion
