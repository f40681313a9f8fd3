/*
 * Checks encryption, vector generation and compression at their edges. The codecs have to bring
 * back what they were given, empty input included, and to raise their own error type for input
 * that is cut, too large or under a wrong key.
 */
#include <gmock/gmock.h>

#include "Corvane/Cipher/AES.h"
#include "Corvane/Cipher/GZip.h"
#include "Corvane/Cipher/InitializeVectorGenerator.h"
#include "Runtime/Clock.h"
#include "Support/Hex.h"

namespace {

using namespace Corvane::Compression;
using namespace Corvane::Cryptography;
using Runtime::Bytes;

TEST(AES, MatchesThePublishedVectorAndRefusesBadInput) {
    // NIST SP 800-38A, F.2.1
    const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes cipher = AES::Encode(key, iv, plain);
    // The 16 plain bytes fill a block, so padding adds a whole one: 16 + 16 = 32.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), Hex("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(AES::Decode(key, iv, cipher), plain);
    EXPECT_EQ(AES::Decode(key, iv, AES::Encode(key, iv, {})), Bytes());

    // The vector serves as a wrong key of a valid size, so only the decoded padding can give it
    // away.
    EXPECT_THROW(AES::Decode(iv, iv, cipher), CryptographicError);
    EXPECT_THROW(AES::Decode(key, iv, std::span(cipher).first(31)), CryptographicError);
    EXPECT_THROW(AES::Encode(Bytes(15), iv, plain), CryptographicError);
}

TEST(InitializeVectorGenerator, FillsWholeGroupsFromTheClock) {
    Runtime::Clock::SetSource([] { return Runtime::DateTime::UnixEpoch().AddSeconds(1); });
    Bytes iv(18, 0xaa);
    InitializeVectorGenerator::Generate(iv);
    // The source is shared by the process and must not reach later tests.
    Runtime::Clock::SetSource({});
    // 18 bytes hold two groups of 8; the last 2 keep their 0xaa.
    EXPECT_EQ(iv, Hex("000000000000f81f 000000000000fc0f aaaa"));
    EXPECT_EQ(InitializeVectorGenerator::GaloisLFSR64(3), 0xD800000000000001);
}

TEST(GZip, RoundTripsAndRefusesCutOrOversizedData) {
    EXPECT_EQ(GZip::Decode(GZip::Encode({})), Bytes());
    const Bytes plain(100000, 7);
    const Bytes packed = GZip::Encode(plain);
    EXPECT_EQ(GZip::Decode(packed, plain.size()), plain);
    EXPECT_THROW(GZip::Decode(packed, plain.size() - 1), InvalidDataError);
    EXPECT_THROW(GZip::Decode(std::span(packed).first(packed.size() - 1)), InvalidDataError);
    EXPECT_THROW(GZip::Decode(plain), InvalidDataError);
}

}  // namespace
