/*
 * Splits, trims, parses and converts texts held as UTF-8 bytes. Splitting and changes of letter
 * case work on the bytes directly, while trimming and counting go through ICU's UTF-16 strings
 * because they need whole characters. The number parsers share one template over std::from_chars,
 * and the throwing forms wrap the optional ones. Nothing is kept between calls.
 */
#include "Runtime/Strings.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "Runtime/Errors.h"

namespace Runtime {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For a text of blanks only, the search gives npos, and std::min turns that into the full
    // length, so the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // On an empty text npos + 1 wraps to 0, which keeps it empty, and from_chars then reports an
    // error.
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring the whole text to be used refuses "12px", where parsing stops at the p. A number
    // too large for the type comes back as an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <class Number>
Number Parse(std::string_view text) {
    if (const std::optional<Number> number = TryParse<Number>(text)) return *number;
    throw FormatError("\"" + std::string(text) + "\" is not a number of the expected kind.");
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Bytes of multi-byte characters are outside both letter ranges and pass unchanged. For
        // lower case, 'C' is 2 past 'A' and becomes 'c'.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at 0 and remove nothing, so the loop below would never
    // end.
    if (separator.empty()) throw ArgumentError("The separator is empty.");
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Trim(std::string_view text, std::u32string_view characters) {
    std::u32string decoded = DecodeUtf8(text);
    // If every character is to be trimmed, npos + 1 wraps to 0 and this erases the whole text.
    decoded.erase(decoded.find_last_not_of(characters) + 1);
    decoded.erase(0, decoded.find_first_not_of(characters));
    return EncodeUtf8(decoded);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and matches are taken from the left: replacing "aa" by
    // "b" in "aaa" gives "ba". An empty from throws, through Split.
    return Join(to, Split(text, from));
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}
std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParse<std::int64_t>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}
int ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::int64_t ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}
bool ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") throw FormatError("Neither true nor false: " + std::string(text));
    return word == "true";
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    std::u32string characters;
    // The index counts UTF-16 units, so moveIndex32 steps over both halves of a surrogate pair,
    // which char32At has read as one character.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
        characters += static_cast<char32_t>(units.char32At(i));
    }
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string EncodeUtf8(std::u32string_view characters) {
    icu::UnicodeString units;
    for (const char32_t character : characters) units.append(static_cast<UChar32>(character));
    std::string text;
    return units.toUTF8String(text);
}

std::string EncodeUtf8(char32_t character) {
    return EncodeUtf8(std::u32string_view(&character, 1));
}

int CountTextElements(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const auto units = icu::UnicodeString::fromUTF8(text);
    Required(breaks).setText(units);
    // The iterator starts at the beginning and each next() moves to the end of one element, so an
    // empty text gives 0.
    int count = 0;
    while (breaks->next() != icu::BreakIterator::DONE) ++count;
    return count;
}

bool IsMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

}  // namespace Runtime
