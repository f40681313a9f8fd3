/*
 * Draws random bytes from OpenSSL and shapes them into tokens and transfer codes, and makes and
 * compares SHA-256 digests. A failed draw throws, so no token or code is made from the zeros that
 * the buffer starts with.
 */
#include "server/Data/Secrets.h"

#include <cstring>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Server {
namespace {

std::string Hex(std::string_view bytes) {
    std::string text;
    // Without the cast, a byte above 0x7f could be formatted as a negative number; 0xff must give
    // "ff".
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no random numbers to give.");
    }
    return bytes;
}

std::string NewToken() {
    // 24 bytes become 48 hexadecimal characters.
    return Hex(RandomBytes(24));
}

std::int64_t NewTransferCode() {
    std::uint64_t drawn = 0;
    std::memcpy(&drawn, RandomBytes(sizeof drawn).data(), sizeof drawn);
    // The remainder is 0 to 899,999, so the sum runs from 100,000 to 999,999.
    return 100'000 + static_cast<std::int64_t>(drawn % 900'000);
}

std::string Digest(std::string_view secret) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

std::string Hash(std::string_view secret) {
    return Hex(Digest(secret));
}

bool MatchesHash(std::string_view secret, std::string_view hash) {
    const std::string actual = Hash(secret);
    // CRYPTO_memcmp reads equally many bytes from both sides, so the sizes must agree first.
    return actual.size() == hash.size() && CRYPTO_memcmp(actual.data(), hash.data(), hash.size()) == 0;
}

}  // namespace Server
