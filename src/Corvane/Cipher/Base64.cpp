#include "Corvane/Cipher/Base64.h"

#include <openssl/evp.h>

namespace Corvane::Conversion {

std::string ToBase64(Runtime::ByteView bytes) {
    Runtime::Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

}  // namespace Corvane::Conversion
