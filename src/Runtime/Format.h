#pragma once

// Texts with numbered places: Format("{0:#,0}こ", 1234) is "1,234こ".
//
// A number takes "D2", "X4", "N0", "F1" or a picture of '0', '#', ',' and '.' ("#,0.###", "#### ####"), and rounds
// halves away from zero. A date-time takes what DateTime::ToString does. A named enumeration prints its name, or its
// number when given a pattern. "{{" and "}}" are braces. A text from outside is an argument, never the format.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Enum.h"

namespace Runtime {

namespace Detail {
std::string FormatInteger(std::int64_t value, std::string_view pattern);
// Only the first `precision` significant digits count, so 0.1f is "0.1".
std::string FormatReal(double value, int precision, std::string_view pattern);
}  // namespace Detail

// One value as text: ToString(1234, "N0") is "1,234". Fields and properties print what their Get() gives.
template <class T>
std::string ToString(const T& value, std::string_view pattern = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return Detail::FormatInteger(static_cast<std::int64_t>(value), pattern);
    } else if constexpr (std::floating_point<T>) {
        return Detail::FormatReal(value, std::same_as<T, float> ? 7 : 15, pattern);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (pattern.empty()) return NameOf(value);
        }
        return Detail::FormatInteger(static_cast<std::int64_t>(value), pattern);
    } else if constexpr (requires { value.Get(); }) {
        return Runtime::ToString(value.Get(), pattern);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.has_value(); }) {
        return value ? Runtime::ToString(*value, pattern) : std::string();
    } else if constexpr (requires { value.ToString(pattern); }) {
        return pattern.empty() ? value.ToString() : value.ToString(pattern);
    } else {
        return value.ToString();
    }
}

namespace Detail {

struct FormatArgument {
    template <class T>
    explicit FormatArgument(const T& argument)
        : value(&argument), write([](const void* erased, std::string_view pattern) {
              return Runtime::ToString(*static_cast<const T*>(erased), pattern);
          }) {}

    const void* value;
    std::string (*write)(const void*, std::string_view);
};

std::string FormatPlaces(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace Detail

// Throws FormatError for a stray brace or a place without an argument.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return Detail::FormatPlaces(format, {Detail::FormatArgument(arguments)...});
}

}  // namespace Runtime
