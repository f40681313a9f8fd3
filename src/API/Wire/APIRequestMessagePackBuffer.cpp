/*
 * Encodes values one after another into a growing buffer, with a code byte first, then a length or
 * number, then the payload. The headers of maps and arrays state just a count, so the caller must
 * follow them with that many values, or twice as many for a map.
 */
#include "API/Wire/APIRequestMessagePackBuffer.h"

#include <algorithm>
#include <bit>

#include "API/Wire/MessagePackCodes.h"
#include "Runtime/Strings.h"

namespace Zd::API {
namespace {

constexpr std::size_t leastSize = 256;

// Which of the forms of 1, 2, 4 and 8 bytes holds the number.
int SizeClass(std::uint64_t number) {
    // The result is the power of two of the width: 255 gives 0 for one byte, 256 gives 1 for two.
    return (number > 0xff) + (number > 0xffff) + (number > 0xffffffff);
}

}  // namespace

void APIRequestMessagePackBuffer::WriteMapHeader(int count) {
    PutCount(Code::FixMap, Code::Map16, count);
}

void APIRequestMessagePackBuffer::WriteArrayHeader(int count) {
    PutCount(Code::FixArray, Code::Array16, count);
}

void APIRequestMessagePackBuffer::WriteString(std::string_view text) {
    // The room is counted in UTF-16 units at three bytes each, which covers any UTF-8 text, plus
    // one unit and the longest header. It decides the body's length: 100 ASCII letters in an empty
    // buffer make it 3 * 101 + 5 = 308 bytes, though 102 are written.
    Reserve(3 * (Runtime::ToUtf16(text).size() + 1) + 5);
    if (text.size() < 32) {
        Put(Code::FixString + text.size());
    } else {
        PutLength(Code::String8, text.size());
    }
    Append(Runtime::AsBytes(text));
}

void APIRequestMessagePackBuffer::WriteBytes(Runtime::ByteView bytes) {
    // Reserving header and payload together matters for the final size. With an empty buffer, 300
    // bytes give 303; reserving the header first would give 256 and then 512.
    Reserve(1 + (1 << SizeClass(bytes.size())) + bytes.size());
    PutLength(Code::Bin8, bytes.size());
    Append(bytes);
}

void APIRequestMessagePackBuffer::WriteBool(bool value) {
    Put(value ? Code::True : Code::False);
}

void APIRequestMessagePackBuffer::WriteLong(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    if (value >= -32 && value <= Code::MaxFixInt) return Put(bits & 0xff);
    // A negative number needs the bits of its complement, and one for the sign.
    const int size = SizeClass(value < 0 ? ~bits << 1 : bits);
    // For -128 the shifted complement is 254, so Int8 is enough; for -200 it is 398, so Int16 is
    // taken.
    Put((value < 0 ? Code::Int8 : Code::UInt8) + size, bits, 1 << size);
}

void APIRequestMessagePackBuffer::WriteFloat(float value) {
    Put(Code::Float32, std::bit_cast<std::uint32_t>(value), 4);
}

void APIRequestMessagePackBuffer::WriteNull() {
    Put(Code::Nil);
}

void APIRequestMessagePackBuffer::Reserve(std::size_t room) {
    const std::size_t need = offset_ + room;
    // Growth at least doubles the buffer, and resize fills the new part with zeros.
    if (need > bytes_.size()) bytes_.resize(std::max({leastSize, need, 2 * bytes_.size()}));
}

void APIRequestMessagePackBuffer::Put(unsigned code, std::uint64_t number, int width) {
    Reserve(1 + width);
    bytes_[offset_++] = static_cast<std::uint8_t>(code);
    while (width-- > 0) bytes_[offset_++] = static_cast<std::uint8_t>(number >> (8 * width));
}

void APIRequestMessagePackBuffer::PutLength(unsigned code8, std::size_t length) {
    const int size = SizeClass(length);
    // The codes for 8, 16 and 32 bits follow one another, so the size class is also the step from
    // the first. A length must fit in 32 bits to stay within them.
    Put(code8 + size, length, 1 << size);
}

void APIRequestMessagePackBuffer::PutCount(unsigned fixCode, unsigned code16, int count) {
    if (count < 16) return Put(fixCode + count);
    if (count <= 0xffff) return Put(code16, count, 2);
    Put(code16 + 1, count, 4);
}

void APIRequestMessagePackBuffer::Append(Runtime::ByteView bytes) {
    Reserve(bytes.size());
    // The target address is taken after Reserve, which may move the buffer.
    std::ranges::copy(bytes, bytes_.data() + offset_);
    offset_ += bytes.size();
}

}  // namespace Zd::API
