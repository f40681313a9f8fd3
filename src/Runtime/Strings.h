#pragma once

// Operations on UTF-8 texts.

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Runtime/Format.h"

namespace Runtime {

// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

template <class Sequence>
std::string Join(std::string_view separator, const Sequence& items) {
    std::string text;
    bool first = true;
    for (const auto& item : items) {
        if (!std::exchange(first, false)) text += separator;
        text += Runtime::ToString(static_cast<const std::iter_value_t<decltype(std::begin(items))>&>(item));
    }
    return text;
}

std::string Trim(std::string_view text, std::u32string_view characters = U" \t\n\v\f\r\u00A0\u3000");
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// These three know the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// A number may have a sign and white space around it. The Parse forms throw FormatError.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
// "true" or "false", in any case.
bool ParseBool(std::string_view text);

// Bytes that are no UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);

// How many characters a reader sees: a letter with its accents is one.
int CountTextElements(std::string_view text);
// Whether the character is a non-spacing, spacing-combining or enclosing mark.
bool IsMark(char32_t character);

}  // namespace Runtime
