#pragma once

// A cursor over the MessagePack bytes of one answer, which it borrows. A read of a single value that fails leaves the
// cursor where it was. Running past the end, or a count that the bytes left cannot hold, is an OutOfRangeError.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Bytes.h"
#include "Runtime/Errors.h"

namespace Zd::API {

// The next value is not of the kind that was asked for.
struct InvalidCodeError : Runtime::Error {
    using Error::Error;
};

// The next number does not fit the type that was asked for.
struct OverflowError : Runtime::Error {
    using Error::Error;
};

class APIResponseMessagePackBuffer {
public:
    explicit APIResponseMessagePackBuffer(Runtime::ByteView bytes) : bytes_(bytes) {}
    explicit APIResponseMessagePackBuffer(Runtime::Bytes&&) = delete;

    bool IsNull() const;
    void SkipNull();

    // A map of one byte can become a row of kilobytes, so an answer may open only this many.
    static constexpr int mostMaps = 100000;
    int ReadMapHeader();
    int ReadArrayHeader();

    // Only these two take nil.
    std::optional<std::string> ReadString();
    std::optional<Runtime::Bytes> ReadBytes();

    bool ReadBool();
    // Refuses the 64-bit forms, whatever they hold.
    int ReadInt();
    std::int64_t ReadLong();
    // Takes whole numbers too, but no 64-bit float.
    float ReadFloat();

    std::vector<bool> ReadBoolArray() { return ReadArray(&APIResponseMessagePackBuffer::ReadBool); }
    std::vector<int> ReadIntArray() { return ReadArray(&APIResponseMessagePackBuffer::ReadInt); }
    std::vector<std::int64_t> ReadLongArray() { return ReadArray(&APIResponseMessagePackBuffer::ReadLong); }
    std::vector<float> ReadFloatArray() { return ReadArray(&APIResponseMessagePackBuffer::ReadFloat); }

    // Passes over one whole value of any kind and depth.
    void SkipNextBlock();
    // Passes over that many keys and values of a map that is already open.
    void SkipPairs(int pairs);

    // Reads a map with text keys. `readValue(key)` reads the value and returns true, or returns false to have it
    // passed over, as is the value of a nil key.
    template <class ReadValue>
    void ReadMap(ReadValue&& readValue) {
        for (int left = ReadMapHeader(); left > 0; --left) {
            const std::optional<std::string> key = ReadString();
            if (!key || !readValue(*key)) SkipNextBlock();
        }
    }

    std::size_t Offset() const { return offset_; }
    // The whole answer, as "81 A1 61 01 ".
    std::string ToHexString() const;

private:
    enum class Kind { Nil, Bool, Integer, Float32, String, Binary, Array, Map, Other };

    // The start of one value, already checked against the end of the bytes.
    struct Token {
        Kind kind;
        std::uint64_t number = 0;   // the bits of a scalar, or the count of an array or map
        Runtime::ByteView payload;  // of a text or a byte string
        std::size_t end = 0;        // where the next token starts

        std::uint64_t ValuesInside() const { return kind == Kind::Map ? 2 * number : kind == Kind::Array ? number : 0; }
    };

    template <class T>
    std::vector<T> ReadArray(T (APIResponseMessagePackBuffer::*readElement)()) {
        std::vector<T> elements;
        for (int left = ReadArrayHeader(); left > 0; --left) elements.push_back((this->*readElement)());
        return elements;
    }

    Token TokenAt(std::size_t start) const;
    Token Peek(Kind kind) const;
    Token Take(Kind kind);
    Runtime::ByteView Slice(std::size_t start, std::uint64_t length) const;
    std::uint8_t CodeAt(std::size_t position) const { return Slice(position, 1).front(); }
    [[noreturn]] void ThrowInvalidCode(std::size_t position) const;

    Runtime::ByteView bytes_;
    std::size_t offset_ = 0;
    int mapsOpened_ = 0;
};

}  // namespace Zd::API
