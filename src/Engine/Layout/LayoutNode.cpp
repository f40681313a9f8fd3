/*
 * Turns the text of a layout element's attributes into typed values, and refuses text that does
 * not fit the type. Read looks an attribute up with Find, passes its text to the Parse overload
 * for the wanted type, and sends a parse error on through Fail so that it names the element's
 * place. Find also marks the attribute as read, and FailIfAnyUnread depends on those marks, so it
 * must run after everything that reads the node.
 */
#include "Engine/Layout/LayoutNode.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "Engine/Assets/Package.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Graphics/Display.h"

namespace Engine {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw Runtime::FormatError(fmt::format("\"{}\" is not {}.", text, expected));
}

// The number must use up the whole text: "12px" stops at the p and is refused, as are an empty
// text, a leading blank and a value out of range.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Asking whether an attribute exists counts as reading it.
const std::string* LayoutNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return nullptr;
    found->read = true;
    return &found->value;
}

std::vector<const LayoutNode*> LayoutNode::Data(std::string_view dataTag) const {
    std::vector<const LayoutNode*> found;
    for (const auto& element : data) {
        if (element->tag == dataTag) found.push_back(element.get());
    }
    return found;
}

void LayoutNode::Fail(const std::string& problem) const {
    throw LayoutError(fmt::format("{}: <{}>: {}", place, tag, problem));
}

// Goes down into data but not into children, so the node of each object needs a call of its own.
void LayoutNode::FailIfAnyUnread() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.read) Fail(fmt::format("nothing reads \"{}\".", attribute.name));
    }
    for (const auto& element : data) element->FailIfAnyUnread();
}

void LayoutNode::Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false") Refuse(text, "true or false");
    value = text == "true";
}

void LayoutNode::Parse(std::string_view text, int& value) {
    if (!ParseWhole(text, value)) Refuse(text, "a whole number");
}

void LayoutNode::Parse(std::string_view text, float& value) {
    if (!ParseWhole(text, value)) Refuse(text, "a number");
}

void LayoutNode::Parse(std::string_view text, double& value) {
    if (!ParseWhole(text, value)) Refuse(text, "a number");
}

void LayoutNode::Parse(std::string_view text, Color& value) {
    unsigned digits = 0;
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) || !ParseWhole(text.substr(1), digits, 16)) {
        Refuse(text, "a colour");
    }
    // With "#FF000080" the shift leaves FF0000 for the colour, and the low byte, 0x80, gives an
    // alpha of 128 / 255.
    value = hasAlpha ? Color::Hex(digits >> 8U, static_cast<float>(digits & 0xFFU) / 255) : Color::Hex(digits);
}

void LayoutNode::Parse(std::string_view text, Sprite& value) const {
    value = package->FindSprite(text);
    if (!value && !text.empty()) value = Resources::GetSprite(text);
    PreloadSprite(value);
}

void LayoutNode::ParseFloats(std::string_view text, float* values, std::size_t count) {
    const auto words = Words(text);
    if (words.size() != 1 && words.size() != count) Refuse(text, fmt::format("1 or {} numbers", count));
    // A single word serves every value, because i % 1 is 0 each time.
    for (std::size_t i = 0; i < count; ++i) Parse(words[i % words.size()], values[i]);
}

std::vector<std::string_view> LayoutNode::Words(std::string_view text) {
    constexpr std::string_view blanks = " \n";
    std::vector<std::string_view> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(blanks, start)) != std::string_view::npos;) {
        // The words are views into the text and must not outlive it. For the last word the count
        // runs past the end, and substr cuts it short.
        start += words.emplace_back(text.substr(start, text.find_first_of(blanks, start) - start)).size();
    }
    return words;
}

}  // namespace Engine
