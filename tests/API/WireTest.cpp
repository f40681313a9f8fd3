/*
 * Checks the MessagePack writer and reader against bytes written out by hand. The writer fills a
 * buffer that starts at 256 bytes and returns all of it, so expected values are padded with zeros.
 * The reader works with a cursor, which moves past a value that was read and stays put when a read
 * is refused.
 */
#include <gmock/gmock.h>

#include "API/Wire/APIRequestMessagePackBuffer.h"
#include "API/Wire/APIResponseMessagePackBuffer.h"
#include "Support/Hex.h"

namespace Zd::API {
namespace {

using Runtime::Bytes;
using Reader = APIResponseMessagePackBuffer;
using Writer = APIRequestMessagePackBuffer;

// Fits expectations of up to 256 bytes; a longer one would be cut off by the resize.
Bytes Padded(Bytes bytes) {
    bytes.resize(256);
    return bytes;
}

// The values sit on both sides of the points where the form changes. Positive numbers take the
// unsigned forms and negative ones the signed: 127 fits in one byte, 128 needs cc, -32 fits in one
// byte, -33 needs d0.
TEST(Wire, IntegersTakeTheirSmallestFormAndReadBack) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {127, "7f"},
        {128, "cc 80"},
        {255, "cc ff"},
        {256, "cd 0100"},
        {65536, "ce 00010000"},
        {4294967295, "ce ffffffff"},
        {4294967296, "cf 0000000100000000"},
        {-32, "e0"},
        {-33, "d0 df"},
        {-128, "d0 80"},
        {-129, "d1 ff7f"},
        {-32769, "d2 ffff7fff"},
        {-2147483649, "d3 ffffffff7fffffff"},
    };
    for (const auto& [value, hex] : cases) {
        Writer writer;
        writer.WriteLong(value);
        EXPECT_EQ(writer.ToByteArray(), Padded(Hex(hex))) << value;
        EXPECT_EQ(Reader(writer.ToByteArray()).ReadLong(), value);
    }
}

TEST(Wire, WritesHeadersTextsAndArrays) {
    Writer writer;
    // Sixteen entries are the first count too large for the one-byte header, which ends at 15.
    writer.WriteMapHeader(16);
    // Ten characters of three bytes and two of one make 32 bytes, hex 20, one more than the short
    // form holds. The length is in bytes, not characters.
    writer.WriteString("ああああああああああab");
    writer.WriteObject(std::optional<std::string>());
    writer.WriteObject(std::vector{true, false});
    writer.WriteObject(1.5f);
    writer.WriteObject(Bytes{9});
    EXPECT_EQ(writer.ToByteArray(),
              Padded(Hex("de 0010 d9 20 'ああああああああああab' c0 92 c3 c2 ca 3fc00000 c4 01 09")));
}

// The sizes fit a reserve of 3 * (length + 1) + 5 bytes, the worst case for the text, and a buffer
// that grows to the larger of that need and its double. 200 + 308 = 508 gives 512; 10 + 608 = 618
// is more than 512 and is taken as it is; 8 + 248 = 256 just fits.
TEST(Wire, TheBufferGrowsByWhatATextReserves) {
    for (const auto& [offset, length, size] : {std::tuple(200, 100, 512), {10, 200, 618}, {8, 80, 256}}) {
        Writer writer;
        // A null is one byte, so this puts the cursor at offset.
        for (int i = 0; i < offset; ++i) writer.WriteNull();
        writer.WriteString(std::string(length, 'x'));
        EXPECT_EQ(writer.GetSize(), size);
    }
}

TEST(Wire, ReadsTheEdgesOfEachForm) {
    // The largest unsigned 64-bit number reads as its two's complement.
    const struct {
        const char* hex;
        std::int64_t value;
        bool isInt;
    } numbers[] = {{"ce 7fffffff", 2147483647, true}, {"d0 80", -128, true}, {"cf ffffffffffffffff", -1, false}};
    for (const auto& [hex, value, isInt] : numbers) {
        const Bytes bytes = Hex(hex);
        EXPECT_EQ(Reader(bytes).ReadLong(), value) << hex;
        if (isInt) EXPECT_EQ(Reader(bytes).ReadInt(), value) << hex;
    }

    const Bytes nil = Hex("c0 a1 'x'");
    Reader reader(nil);
    // A null is consumed like a value, so the next read finds the text behind it.
    EXPECT_EQ(reader.ReadString(), std::nullopt);
    EXPECT_EQ(reader.ReadString(), "x");
}

template <class Error>
void ExpectRefused(const char* hex, auto read) {
    const Bytes bytes = Hex(hex);
    Reader reader(bytes);
    EXPECT_THROW((reader.*read)(), Error) << hex;
    // Reading on from an unmoved cursor lets a caller try another type for the same value.
    EXPECT_EQ(reader.Offset(), 0u) << hex;
}

TEST(Wire, RefusedReadsLeaveTheCursor) {
    // Hex 80000000 is 2147483648, one above the largest int: the form is accepted and the value is
    // not. In the next line it is the other way round, a 1 refused for its 64-bit form.
    ExpectRefused<OverflowError>("ce 80000000", &Reader::ReadInt);
    ExpectRefused<InvalidCodeError>("d3 0000000000000001", &Reader::ReadInt);
    ExpectRefused<InvalidCodeError>("c0", &Reader::ReadInt);
    ExpectRefused<InvalidCodeError>("01", &Reader::ReadBool);
    ExpectRefused<InvalidCodeError>("cb 0000000000000000", &Reader::ReadFloat);
    // The array header is fine and the fault is its element, c1, a code MessagePack does not use.
    // The cursor still has to go back to before the header.
    ExpectRefused<InvalidCodeError>("91 c1", &Reader::SkipNextBlock);
    ExpectRefused<Runtime::OutOfRangeError>("", &Reader::IsNull);
    ExpectRefused<Runtime::OutOfRangeError>("a3 'ab'", &Reader::ReadString);
    // Claims 4294967295 elements with one byte behind it. The map below announces two pairs, four
    // items, with three bytes left, so the header itself is refused.
    ExpectRefused<Runtime::OutOfRangeError>("dd ffffffff 01", &Reader::ReadIntArray);
    ExpectRefused<Runtime::OutOfRangeError>("82 01 01 01", &Reader::ReadMapHeader);
}

TEST(Wire, SkipsAnyShapeAtAnyDepth) {
    // A million arrays nested in one another, too deep for a skip that calls itself at each level.
    Bytes bytes(1000000, 0x91);
    // The innermost value is a map: 'a' leads to an empty map and two extension values, and a null
    // key leads to a double. The final 05 lies outside it and must be what is read next; ReadFloat
    // accepts that integer.
    const Bytes rest = Hex("82 a1 'a' 93 80 d5 01 0203 c7 01 05 06 c0 cb 0000000000000000 05");
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    Reader reader(bytes);
    reader.SkipNextBlock();
    EXPECT_EQ(reader.ReadFloat(), 5.0f);
}

}  // namespace
}  // namespace Zd::API
