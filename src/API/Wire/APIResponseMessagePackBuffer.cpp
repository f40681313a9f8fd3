/*
 * Decodes an answer value by value from borrowed bytes. TokenAt does the decoding: it turns the
 * bytes at a position into a checked token without moving the cursor. Peek adds a check of the
 * kind, Take also moves the cursor to the token's end, and the public reads convert what they get.
 * Skipping uses the same tokens but accepts every kind, so values that no read supports can still
 * be passed over.
 */
#include "API/Wire/APIResponseMessagePackBuffer.h"

#include <bit>
#include <utility>

#include "API/Wire/MessagePackCodes.h"
#include "Runtime/Format.h"

namespace Zd::API {
namespace {

using Reader = APIResponseMessagePackBuffer;

std::uint64_t BigEndian(Runtime::ByteView bytes) {
    std::uint64_t number = 0;
    for (const std::uint8_t byte : bytes) number = number << 8 | byte;
    return number;
}

// Moves the number's top bit up to bit 63 and shifts back with the sign: the byte 0xFE goes up by
// 56 bits and returns as -2.
std::uint64_t SignExtended(std::uint64_t number, int width) {
    const int unused = 64 - 8 * width;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(number << unused) >> unused);
}

}  // namespace

bool Reader::IsNull() const {
    return CodeAt(offset_) == Code::Nil;
}

void Reader::SkipNull() {
    Take(Kind::Nil);
}

int Reader::ReadMapHeader() {
    // The count covers nested maps too and does not go down when a map ends. A call that fails
    // below has been counted as well.
    if (++mapsOpened_ > mostMaps) throw Runtime::OutOfRangeError("The answer holds too many records.");
    return static_cast<int>(Take(Kind::Map).number);
}

int Reader::ReadArrayHeader() {
    return static_cast<int>(Take(Kind::Array).number);
}

std::optional<std::string> Reader::ReadString() {
    // The payload is a view into the answer, so the text is copied to outlive it.
    if (!IsNull()) return std::string(Runtime::AsText(Take(Kind::String).payload));
    SkipNull();
    return std::nullopt;
}

std::optional<Runtime::Bytes> Reader::ReadBytes() {
    if (IsNull()) {
        SkipNull();
        return std::nullopt;
    }
    const Runtime::ByteView payload = Take(Kind::Binary).payload;
    return Runtime::Bytes(payload.begin(), payload.end());
}

bool Reader::ReadBool() {
    return Take(Kind::Bool).number != 0;
}

int Reader::ReadInt() {
    // These forms are refused by their code, since Peek would accept them as integers.
    if (const std::uint8_t code = CodeAt(offset_); code == Code::UInt64 || code == Code::Int64)
        ThrowInvalidCode(offset_);
    // Peek leaves the cursor in place until the range check has passed. A UInt32 of 3000000000
    // therefore throws, and ReadLong can still read it.
    const Token token = Peek(Kind::Integer);
    const auto value = static_cast<std::int64_t>(token.number);
    if (!std::in_range<int>(value)) throw OverflowError(Runtime::Format("{0} does not fit in 32 bits.", value));
    offset_ = token.end;
    return static_cast<int>(value);
}

std::int64_t Reader::ReadLong() {
    return static_cast<std::int64_t>(Take(Kind::Integer).number);
}

float Reader::ReadFloat() {
    switch (CodeAt(offset_)) {
        case Code::Float32: return std::bit_cast<float>(static_cast<std::uint32_t>(Take(Kind::Float32).number));
        // Converted straight from the unsigned number, so that values from 2^63 up stay positive;
        // ReadLong would make them negative.
        case Code::UInt64: return static_cast<float>(Take(Kind::Integer).number);
        default: return static_cast<float>(ReadLong());
    }
}

void Reader::SkipNextBlock() {
    // Counting the values still to come needs no stack, however deep they nest.
    std::size_t position = offset_;
    // Each token pays for itself and adds the values inside it. For 81 A1 61 01 the count goes
    // from 1 to 2 after the map header, then to 1 after the key and 0 after the value. The cursor
    // moves after the loop, so a failure on the way leaves it alone.
    for (std::uint64_t pending = 1; pending > 0; --pending) {
        const Token token = TokenAt(position);
        pending += token.ValuesInside();
        position = token.end;
    }
    offset_ = position;
}

void Reader::SkipPairs(int pairs) {
    for (; pairs > 0; --pairs) {
        SkipNextBlock();
        SkipNextBlock();
    }
}

std::string Reader::ToHexString() const {
    std::string text;
    for (const std::uint8_t byte : bytes_) text += Runtime::Format("{0:X2} ", byte);
    return text;
}

// The tests on the code go upwards through its ranges, so each relies on those before it and their
// order must stay.
Reader::Token Reader::TokenAt(std::size_t start) const {
    const std::uint8_t code = CodeAt(start);
    std::size_t position = start + 1;
    // The exchange yields the old position as the start of the slice while moving the position
    // past it.
    const auto take = [&](std::uint64_t length) { return Slice(std::exchange(position, position + length), length); };
    const auto number = [&](int width) { return BigEndian(take(width)); };
    const auto scalar = [&](Kind kind, std::uint64_t bits) { return Token{kind, bits, {}, position}; };
    // Braces evaluate from left to right, so the payload is taken before the position is stored as
    // the token's end.
    const auto sized = [&](Kind kind, std::uint64_t length) { return Token{kind, 0, take(length), position}; };
    // A map of 3 needs at least 6 more bytes. This check keeps a forged or damaged count from
    // driving a long loop in the callers.
    const auto container = [&](Kind kind, std::uint64_t count) {
        const Token token = scalar(kind, count);
        Slice(position, token.ValuesInside());  // Each value takes a byte at least.
        return token;
    };

    // Here the byte is the number itself: 0x7F is 127 and 0xE0 is -32.
    if (code <= Code::MaxFixInt || code >= Code::MinNegativeFixInt) return scalar(Kind::Integer, SignExtended(code, 1));
    if (code < Code::FixArray) return container(Kind::Map, code - Code::FixMap);
    if (code < Code::FixString) return container(Kind::Array, code - Code::FixArray);
    if (code < Code::Nil) return sized(Kind::String, code - Code::FixString);
    if (code == Code::Nil) return scalar(Kind::Nil, 0);
    if (code == Code::Unused) ThrowInvalidCode(start);
    if (code <= Code::True) return scalar(Kind::Bool, code == Code::True);
    // The step from the first code of a family gives the width of its length: Bin16 is one step
    // on, so 1 << 1 = 2 bytes.
    if (code <= Code::Bin32) return sized(Kind::Binary, number(1 << (code - Code::Bin8)));
    // The extra byte is the extension's type, which follows the length.
    if (code <= Code::Ext32) return sized(Kind::Other, 1 + number(1 << (code - Code::Ext8)));
    if (code == Code::Float32) return scalar(Kind::Float32, number(4));
    // Kept as Other, so it can be skipped but ReadFloat refuses it.
    if (code == Code::Float64) return sized(Kind::Other, 8);
    if (code <= Code::UInt64) return scalar(Kind::Integer, number(1 << (code - Code::UInt8)));
    if (code <= Code::Int64) {
        const int width = 1 << (code - Code::Int8);
        return scalar(Kind::Integer, SignExtended(number(width), width));
    }
    if (code <= Code::FixExt16) return sized(Kind::Other, 1 + (1 << (code - Code::FixExt1)));
    if (code <= Code::String32) return sized(Kind::String, number(1 << (code - Code::String8)));
    // Arrays and maps have no 8-bit form, so the widths start at 2.
    if (code <= Code::Array32) return container(Kind::Array, number(2 << (code - Code::Array16)));
    return container(Kind::Map, number(2 << (code - Code::Map16)));
}

Reader::Token Reader::Peek(Kind kind) const {
    const Token token = TokenAt(offset_);
    if (token.kind != kind) ThrowInvalidCode(offset_);
    return token;
}

Reader::Token Reader::Take(Kind kind) {
    const Token token = Peek(kind);
    offset_ = token.end;
    return token;
}

Runtime::ByteView Reader::Slice(std::size_t start, std::uint64_t length) const {
    // Subtracting avoids the overflow that adding a huge length to the start could cause. It needs
    // a start no greater than the size, which holds because token ends have passed this check.
    if (length > bytes_.size() - start) throw Runtime::OutOfRangeError("A value runs past the end of the answer.");
    return bytes_.subspan(start, length);
}

void Reader::ThrowInvalidCode(std::size_t position) const {
    throw InvalidCodeError(Runtime::Format("Unexpected MessagePack code 0x{0:X2} at {1}.", CodeAt(position), position));
}

}  // namespace Zd::API
