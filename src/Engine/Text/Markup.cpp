/*
 * Splits marked-up source into plain text and colour spans, in one pass from front to back. An
 * opening tag pushes the index of its span on a stack, a closing tag ends the span on top, and
 * whatever is no valid tag is copied byte by byte. Offsets count bytes of the resulting text, not
 * of the source.
 */
#include "Engine/Text/Markup.h"

#include <charconv>
#include <map>
#include <optional>

namespace Engine {

namespace {

constexpr std::string_view opening = "<color=";
constexpr std::string_view closing = "</color>";

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, unsigned> named{
        {"red", 0xFF0000},    {"green", 0x008000}, {"blue", 0x0000FF}, {"yellow", 0xFFFF00},
        {"orange", 0xFFA500}, {"white", 0xFFFFFF}, {"black", 0x000000}};
    if (const auto found = named.find(text); found != named.end()) return Color::Hex(found->second);
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned value = 0;
    // Parsing stops at the first character that is no hex digit, so #12345G is refused here.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    // #FF000080 gives the colour 0xFF0000 and the alpha 0x80 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255);
}

// The colour of the opening tag that the text begins with, if it does.
std::optional<Color> OpenedColor(std::string_view text) {
    if (!text.starts_with(opening)) return std::nullopt;
    const std::size_t end = text.find('>');
    return end == std::string_view::npos ? std::nullopt : ParseColor(text.substr(opening.size(), end - opening.size()));
}

}  // namespace

MarkedText ParseMarkup(std::string_view source) {
    MarkedText marked;
    std::vector<std::size_t> open;
    while (!source.empty()) {
        if (const std::optional<Color> color = OpenedColor(source)) {
            open.push_back(marked.colors.size());
            // Until it is closed, the span reaches to the end of the text. Spans are stored as
            // they open, so an inner one follows its outer one and lies over it.
            marked.colors.push_back({marked.text.size(), std::string::npos, *color});
            source.remove_prefix(source.find('>') + 1);
        } else if (!open.empty() && source.starts_with(closing)) {
            marked.colors[open.back()].end = marked.text.size();
            open.pop_back();
            source.remove_prefix(closing.size());
        } else {
            marked.text += source.front();
            source.remove_prefix(1);
        }
    }
    return marked;
}

}  // namespace Engine
