/*
 * Packs request bodies for sending and unpacks the bodies of answers, both with the key from
 * transCode. The order matters: packing compresses before it encrypts, because cipher text hardly
 * compresses, and unpacking goes the other way.
 */
#include "API/Wire/APICompressCryptFilter.h"

#include "Config/Settings.h"
#include "Corvane/Cipher/AES.h"
#include "Corvane/Cipher/GZip.h"
#include "Corvane/Cipher/InitializeVectorGenerator.h"
#include "Runtime/Provided.h"

namespace Zd::API::APICompressCryptFilter {

using namespace Corvane::Compression;
using namespace Corvane::Cryptography;
using Runtime::Bytes;

Bytes EncodeRequestBody(Runtime::ByteView messagePack) {
    if (messagePack.empty()) return {};
    Bytes body(AES::blockSize);
    InitializeVectorGenerator::Generate(body);
    // The body holds just the vector at this point, so it can be passed as the vector; the cipher
    // text joins it afterwards.
    const Bytes cipherText = AES::Encode(transCode(), body, GZip::Encode(messagePack));
    body.insert(body.end(), cipherText.begin(), cipherText.end());
    return body;
}

Bytes DecodeResponseBody(Runtime::ByteView body) {
    if (body.empty()) return {};
    // This has to come before the split below, which needs at least a whole vector.
    if (body.size() < AES::blockSize) throw CryptographicError("The answer is shorter than its vector.");
    return GZip::Decode(AES::Decode(transCode(), body.first(AES::blockSize), body.subspan(AES::blockSize)));
}

Bytes transCode() {
    const auto& settings = Runtime::Provided<Config::Settings>();
    Bytes key;
    for (const std::uint8_t byte : settings.cipherTable) key.push_back(byte ^ settings.cipherLevel);
    return key;
}

}  // namespace Zd::API::APICompressCryptFilter
