#pragma once

// The fields of a record. Each is a Property: it reads as its value, can be assigned, and can be watched.
//
//     Int cosplayId{this, "cosplay_id", Key};
//     Int level{this, "level", 1};

#include "API/Table/Record.h"
#include "API/Table/WireForms.h"
#include "Runtime/Format.h"
#include "Runtime/Property.h"

namespace Zd::API {

template <class T>
KeyValue ToKeyValue(const T& value) {
    if constexpr (requires { value.AsKey(); }) {
        return value.AsKey();
    } else if constexpr (requires { value.AsStream(); }) {
        return ToKeyValue(value.Get());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<T, Runtime::DateTime>) {
        return (value - Runtime::DateTime()).TotalMilliseconds();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string_view(value);
    } else {
        throw Runtime::InvalidOperationError("This kind of value cannot be a key.");
    }
}

// `Form` is how the value travels: see WireForms.h.
template <class T, class Form = Wire::Plain<T>>
class Field final : public FieldBase, public Runtime::Property<T> {
public:
    Field(Record* owner, const char* wireKey, Role role = Role::Plain) : FieldBase(owner, wireKey, role) {}
    Field(Record* owner, const char* wireKey, T initial, Role role = Role::Plain)
        : FieldBase(owner, wireKey, role), Runtime::Property<T>(std::move(initial)) {}
    Field(const Field&) = default;

    Field& operator=(const Field& other) { return *this = other.Get(); }
    Field& operator=(T value) {
        this->Set(std::move(value));
        return *this;
    }

    // Numbers compare through their conversion; texts and dates need these.
    template <class Other>
        requires std::is_class_v<T>
    bool operator==(const Other& other) const {
        return this->Get() == ValueOf(other);
    }

    template <class Other>
        requires std::is_class_v<T>
    auto operator<=>(const Other& other) const {
        return this->Get() <=> ValueOf(other);
    }

    void Read(APIResponseMessagePackBuffer& reader) override { this->Set(Form::Read(reader)); }
    void Write(APIRequestMessagePackBuffer& writer) const override { Form::Write(writer, this->Get()); }
    void CopyFrom(const FieldBase& other) override { this->Set(dynamic_cast<const Field&>(other).Get()); }
    KeyValue AsKey() const override { return ToKeyValue(this->Get()); }

    void Dispose() override {
        Runtime::Property<T>::Dispose();
        this->Set(T{});
    }

    std::string Printed() const override {
        if constexpr (requires { this->Get().capacity(); } && !std::is_same_v<T, std::string>) {
            return Runtime::Format("[{0}]", this->Get().size());
        } else {
            return Runtime::ToString(this->Get());
        }
    }

private:
    template <class Other>
    static const auto& ValueOf(const Other& other) {
        if constexpr (std::is_base_of_v<Runtime::Property<T>, Other>) {
            return other.Get();
        } else {
            return other;
        }
    }
};

using Int = Field<int>;
using Long = Field<std::int64_t>;
using Float = Field<float>;
using Flag = Field<bool>;
// Nil reads as the empty text; OptionalString tells the two apart.
using String = Field<std::string>;
using OptionalString = Field<std::optional<std::string>>;
// Local date-times, sent in Japan time as yyyyMMddHHmmss and as yyyymmdd.
using Timestamp = Field<Runtime::DateTime, Wire::DateAndTime>;
using Date = Field<Runtime::DateTime, Wire::DateOnly>;
using Ints = Field<std::vector<int>>;
using Longs = Field<std::vector<std::int64_t>>;

// A NAMED_ENUM. Answers name the member in lower snake case, requests as it is declared.
template <class E>
using Choice = Field<E, Wire::Member<E>>;

// The same, where a text that names no member is an error.
template <class E>
using StrictChoice = Field<E, Wire::StrictMember<E>>;

// A wire key that is put together, such as "skill_3_count". A field only borrows its key, so the text is kept for good.
const char* LastingKey(std::string key);

// Compiled once, in Field.cpp.
extern template class Field<int>;
extern template class Field<std::int64_t>;
extern template class Field<bool>;
extern template class Field<std::string>;
extern template class Field<Runtime::DateTime, Wire::DateAndTime>;

}  // namespace Zd::API
