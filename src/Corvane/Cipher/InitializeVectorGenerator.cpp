/*
 * Fills a buffer from a shift register that starts from the current time and moves one step for
 * each 8 bytes, so equal seeds give equal bytes.
 */
#include "Corvane/Cipher/InitializeVectorGenerator.h"

#include <bit>

#include "Runtime/Clock.h"

namespace Corvane::Cryptography::InitializeVectorGenerator {

void Generate(std::span<std::uint8_t> iv) {
    std::uint64_t state = GenerateSeed();
    for (; iv.size() >= kWriteSize; iv = iv.subspan(kWriteSize)) {
        state = GaloisLFSR64(state);
        // The low byte goes first on any machine: 0x0102 gives 02, 01 and six zeros.
        for (std::size_t i = 0; i < kWriteSize; ++i) iv[i] = static_cast<std::uint8_t>(state >> (8 * i));
    }
}

std::uint64_t GenerateSeed() {
    return std::bit_cast<std::uint64_t>((Runtime::Clock::UtcNow() - Runtime::DateTime::UnixEpoch()).TotalSeconds());
}

std::uint64_t GaloisLFSR64(std::uint64_t seed) {
    constexpr std::uint64_t taps = 0xD800000000000000;  // x^64 + x^63 + x^61 + x^60 + 1
    // A 1 shifted out flips the tapped bits: 2 becomes 1, and 1 becomes the taps. 0 stays 0.
    return (seed >> 1) ^ ((seed & 1) != 0 ? taps : 0);
}

}  // namespace Corvane::Cryptography::InitializeVectorGenerator
