#pragma once

// A body on the wire: a 16-byte vector, then the gzipped content under AES-128-CBC.

#include <filesystem>
#include <string>
#include <string_view>

namespace Server {

class Framing {
public:
    // Takes the first 16 bytes.
    explicit Framing(std::string_view key) : key_(key.substr(0, 16)) {}

    // With the key that the client derives from the same file.
    static Framing FromSettings(const std::filesystem::path& file);

    std::string Frame(std::string_view content) const;

    // Throws for a body that does not decode, or whose content is longer than `limit`.
    std::string Unframe(std::string_view body, std::size_t limit) const;

    // The cipher alone, without gzip.
    std::string Encipher(std::string_view bytes) const;
    std::string Decipher(std::string_view body) const;

private:
    std::string key_;
};

}  // namespace Server
