/*
 * Packs content into a body for the wire and unpacks it again. Frame compresses before it
 * enciphers, and Unframe undoes the two in reverse, holding the unpacked content to the limit.
 */
#include "server/Wire/Framing.h"

#include "Corvane/Cipher/AES.h"
#include "Corvane/Cipher/GZip.h"
#include "Runtime/Files.h"
#include "server/Data/Row.h"
#include "server/Data/Secrets.h"

namespace Server {

namespace AES = Corvane::Cryptography::AES;
namespace GZip = Corvane::Compression::GZip;
using Runtime::AsBytes;
using Runtime::AsText;

Framing Framing::FromSettings(const std::filesystem::path& file) {
    const Row settings = ReadJson(file);
    const std::string table = settings.Text("cipher_table");
    // Checked before std::stoi, which would read "1g" as 1 without complaint.
    if (table.size() != 2 * AES::blockSize || table.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw Runtime::FileError(file.string() + ": cipher_table must be 32 hexadecimal digits.");
    }
    std::string key;
    for (std::size_t at = 0; at < table.size(); at += 2) {
        // Two digits make one key byte, changed by XOR with the level: "1f" at level 1 becomes
        // 0x1e.
        key += static_cast<char>(std::stoi(table.substr(at, 2), nullptr, 16) ^ settings.Int("cipher_level"));
    }
    return Framing(key);
}

std::string Framing::Frame(std::string_view content) const {
    return Encipher(AsText(GZip::Encode(AsBytes(content))));
}

std::string Framing::Unframe(std::string_view body, std::size_t limit) const {
    return std::string(AsText(GZip::Decode(AsBytes(Decipher(body)), limit)));
}

std::string Framing::Encipher(std::string_view bytes) const {
    std::string vector = RandomBytes(AES::blockSize);
    // The argument is worked out before append changes the string, so the cipher sees the bare
    // 16-byte vector.
    return vector.append(AsText(AES::Encode(AsBytes(key_), AsBytes(vector), AsBytes(bytes))));
}

std::string Framing::Decipher(std::string_view body) const {
    const auto vector = AsBytes(body.substr(0, AES::blockSize));
    // Cutting at the vector's real size keeps substr in range for a body of less than 16 bytes.
    return std::string(AsText(AES::Decode(AsBytes(key_), vector, AsBytes(body.substr(vector.size())))));
}

}  // namespace Server
