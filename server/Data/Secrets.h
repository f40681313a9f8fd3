#pragma once

// Making and checking tokens and transfer codes. They come from the system's secure source, never from the seed.

#include <cstdint>
#include <string>
#include <string_view>

namespace Server {

std::string RandomBytes(std::size_t count);
std::string NewToken();

// Six digits, the first not 0.
std::int64_t NewTransferCode();

// SHA-256, as bytes and in hexadecimal.
std::string Digest(std::string_view secret);
std::string Hash(std::string_view secret);

// Compares in constant time.
bool MatchesHash(std::string_view secret, std::string_view hash);

}  // namespace Server
