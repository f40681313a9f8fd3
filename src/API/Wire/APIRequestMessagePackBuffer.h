#pragma once

// Writes the MessagePack body of one request, every value in its smallest form. The body is the whole buffer, with the
// zeros after the last value, so the way the buffer grows is part of the wire format.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Bytes.h"

namespace Zd::API {

class APIRequestMessagePackBuffer {
public:
    void WriteMapHeader(int count);
    void WriteArrayHeader(int count);
    void WriteString(std::string_view text);
    void WriteBytes(Runtime::ByteView bytes);
    void WriteBool(bool value);
    void WriteInt(int value) { WriteLong(value); }
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteNull();

    // Writes by the value's type. A type that the server does not read is refused by the compiler.
    void WriteObject(const std::string& text) { WriteString(text); }
    void WriteObject(const Runtime::Bytes& bytes) { WriteBytes(bytes); }
    void WriteObject(bool value) { WriteBool(value); }
    void WriteObject(int value) { WriteInt(value); }
    void WriteObject(std::int64_t value) { WriteLong(value); }
    void WriteObject(float value) { WriteFloat(value); }
    template <class T>
    void WriteObject(const T&) = delete;

    template <class T>
    void WriteObject(const std::optional<T>& value) {
        value ? WriteObject(*value) : WriteNull();
    }

    template <class T>
    void WriteObject(const std::vector<T>& values) {
        WriteArrayHeader(static_cast<int>(values.size()));
        for (const T value : values) WriteObject(value);
    }

    // The length of the buffer, not of what was written.
    int GetSize() const { return static_cast<int>(bytes_.size()); }
    bool IsEmpty() const { return bytes_.empty(); }
    const Runtime::Bytes& ToByteArray() const { return bytes_; }

private:
    void Reserve(std::size_t room);
    // Writes a first byte and then `width` bytes of the number, most significant first.
    void Put(unsigned code, std::uint64_t number = 0, int width = 0);
    void PutLength(unsigned code8, std::size_t length);
    void PutCount(unsigned fixCode, unsigned code16, int count);
    void Append(Runtime::ByteView bytes);

    Runtime::Bytes bytes_;
    std::size_t offset_ = 0;
};

}  // namespace Zd::API
