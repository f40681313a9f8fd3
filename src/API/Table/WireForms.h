#pragma once

// How each kind of field is read from an answer and written into a request.

#include "API/Wire/APIRequestMessagePackBuffer.h"
#include "API/Wire/APIResponseMessagePackBuffer.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"

namespace Zd::API::Wire {

using Reader = APIResponseMessagePackBuffer;
using Writer = APIRequestMessagePackBuffer;

// Numbers, flags, texts, and arrays of them.
template <class T>
struct Plain {
    static T Read(Reader& reader) {
        if constexpr (std::is_same_v<T, int>) {
            return reader.ReadInt();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return reader.ReadLong();
        } else if constexpr (std::is_same_v<T, float>) {
            return reader.ReadFloat();
        } else if constexpr (std::is_same_v<T, bool>) {
            return reader.ReadBool();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return reader.ReadString().value_or("");
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return reader.ReadString();
        } else {
            T elements;
            for (int left = reader.ReadArrayHeader(); left > 0; --left) {
                elements.push_back(Plain<typename T::value_type>::Read(reader));
            }
            return elements;
        }
    }

    static void Write(Writer& writer, const T& value) { writer.WriteObject(value); }
};

// Base of the forms that only answers use.
struct ReadOnly {
    template <class T>
    static void Write(Writer& /*writer*/, const T& /*value*/) {
        throw Runtime::InvalidOperationError("This kind of field cannot be sent.");
    }
};

struct DateAndTime : ReadOnly {
    static Runtime::DateTime Read(Reader& reader);
};

struct DateOnly : ReadOnly {
    static Runtime::DateTime Read(Reader& reader);
};

// The value of the member that the next text names in lower snake case, or 0.
int ReadMember(Reader& reader, const Runtime::EnumNames& names);

template <Runtime::NamedEnum E>
struct Member {
    static E Read(Reader& reader) { return static_cast<E>(ReadMember(reader, NamesOf(E{}))); }
    static void Write(Writer& writer, E value) { writer.WriteString(Runtime::NameOf(value)); }
};

// The value of the member that the next text names as it is declared, or that its digits spell; anything else throws.
int ReadStrictMember(Reader& reader, const Runtime::EnumNames& names);

template <Runtime::NamedEnum E>
struct StrictMember : Member<E> {
    static E Read(Reader& reader) { return static_cast<E>(ReadStrictMember(reader, NamesOf(E{}))); }
};

}  // namespace Zd::API::Wire
