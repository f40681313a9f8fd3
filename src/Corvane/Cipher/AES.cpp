/*
 * Encrypts or decrypts a whole array in one call through OpenSSL. Encode and Decode differ only in
 * the direction that they pass to Transform. Each call makes its own cipher context and frees it
 * on every way out, so no state passes from one call to the next.
 */
#include "Corvane/Cipher/AES.h"

#include <limits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace Corvane::Cryptography::AES {
namespace {

using Runtime::Bytes;
using Runtime::ByteView;

// The order matters: EVP_CipherInit_ex takes 0 for decryption and 1 for encryption.
enum Direction { Decrypt, Encrypt };

Bytes Transform(Direction direction, ByteView key, ByteView iv, ByteView input) {
    if (key.size() != blockSize || iv.size() != blockSize) {
        throw CryptographicError("The key and the vector must be 16 bytes each.");
    }
    // OpenSSL counts lengths in int. The block held back leaves room for the padding.
    if (input.size() > std::numeric_limits<int>::max() - blockSize) throw CryptographicError("The input is too long.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    Bytes output(input.size() + blockSize);
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, so no step runs on a context that is missing or not
    // set up. Wrong padding shows only in the final step.
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), direction) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail)) {
        ERR_clear_error();  // TLS shares this thread's error queue.
        throw CryptographicError("The cipher text has a wrong length or wrong padding.");
    }
    // Encrypting 20 bytes gives a body of 16 and a tail of 16, so 32 of the 36 bytes reserved are
    // kept.
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes Encode(ByteView key, ByteView iv, ByteView input) {
    return Transform(Encrypt, key, iv, input);
}

Bytes Decode(ByteView key, ByteView iv, ByteView input) {
    return Transform(Decrypt, key, iv, input);
}

}  // namespace Corvane::Cryptography::AES
