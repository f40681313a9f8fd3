#pragma once

// Initialisation vectors from the device's clock, through a 64-bit shift register.

#include <cstdint>
#include <span>

namespace Corvane::Cryptography::InitializeVectorGenerator {

inline constexpr std::size_t kWriteSize = 8;

// Fills each whole group of 8 bytes with the register's next state; bytes after the last group stay.
void Generate(std::span<std::uint8_t> iv);

std::uint64_t GenerateSeed();
std::uint64_t GaloisLFSR64(std::uint64_t seed);

}  // namespace Corvane::Cryptography::InitializeVectorGenerator
