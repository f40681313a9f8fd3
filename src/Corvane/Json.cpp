/*
 * Writes a value tree by recursion. Encode picks the Writer overload for the type that a value
 * holds, and the overloads for lists and dictionaries call Encode for each child, so the call
 * depth follows the depth of the tree. Dictionary keys are escaped by the same overload as string
 * values.
 */
#include "Corvane/Json.h"

#include "Runtime/Strings.h"

namespace Corvane::Conversion::Json {
namespace {

struct Writer {
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    // Only numbers get here: for the other types the overload that names the type wins over this
    // template.
    std::string operator()(const auto& number) const { return Runtime::ToString(number); }

    std::string operator()(const std::string& text) const {
        // The two strings match by position: the line feed is at index 2 in both, where its letter
        // is n.
        constexpr std::u16string_view escaped = u"\b\t\n\f\r\"/\\";
        constexpr std::string_view letters = "btnfr\"/\\";
        std::string json = "\"";
        // A JSON escape holds 16 bits, so the text is walked in UTF-16 units. A character beyond
        // U+FFFF becomes two escapes, its surrogate pair.
        for (const char16_t unit : Runtime::ToUtf16(text)) {
            if (const std::size_t index = escaped.find(unit); index != std::u16string_view::npos) {
                json += {'\\', letters[index]};
            } else if (unit >= ' ' && unit <= '~') {
                json += static_cast<char>(unit);
            } else {
                json += Runtime::Format("\\u{0:X4}", unit);
            }
        }
        return json + '"';
    }

    std::string operator()(const List& list) const {
        std::vector<std::string> elements;
        for (const Value& element : list) elements.push_back(Encode(element));
        return '[' + Runtime::Join(",", elements) + ']';
    }

    std::string operator()(const Dictionary& dictionary) const {
        std::vector<std::string> entries;
        for (const auto& [key, value] : dictionary) entries.push_back((*this)(key) + ':' + Encode(value));
        return '{' + Runtime::Join(",", entries) + '}';
    }
};

}  // namespace

std::string Encode(const Value& value) {
    return std::visit(Writer(), value);
}

}  // namespace Corvane::Conversion::Json
