/*
 * Reads XML through pugixml into a tree of XmlElements with strings of their own, and provides the
 * attribute access through which that tree is changed. Parse loads the document, and one Converter
 * walks it from the top, giving each element its file and line for later errors.
 */
#include "Engine/Layout/XmlElement.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "Engine/Layout/LayoutNode.h"

namespace Engine {
namespace {

// Strips spaces around each line and drops blank lines at both ends, but keeps those between: "\n
// Hi \n\n  you\n" becomes "Hi\n\nyou".
std::string TrimLines(std::string_view text) {
    std::string trimmed;
    for (std::size_t start = 0; start < text.size();) {
        std::string_view line = text.substr(start, text.find('\n', start) - start);
        start += line.size() + 1;
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        trimmed.append(line.substr(0, line.find_last_not_of(' ') + 1)).push_back('\n');
    }
    trimmed.erase(trimmed.find_last_not_of('\n') + 1);
    return trimmed.erase(0, trimmed.find_first_not_of('\n'));
}

class Converter {
public:
    Converter(const std::string& xml, const std::string& file) : xml_(xml), file_(file) {}

    // Offsets only ever grow, so the lines are counted once.
    std::string PlaceOf(std::ptrdiff_t offset) {
        line_ += std::count(xml_.begin() + counted_, xml_.begin() + offset, '\n');
        counted_ = offset;
        return fmt::format("{}:{}", file_, line_);
    }

    XmlElement Convert(const pugi::xml_node& node) {
        // The place is taken before the children are converted, as PlaceOf cannot count backwards.
        XmlElement element{node.name(), PlaceOf(node.offset_debug())};
        for (const pugi::xml_attribute& attribute : node.attributes()) element.Set(attribute.name(), attribute.value());
        // Runs after the attributes, so an element's real text replaces a written "text"
        // attribute.
        if (node.text()) element.Set("text", TrimLines(node.text().get()));
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        }
        return element;
    }

private:
    const std::string& xml_;
    const std::string& file_;
    std::ptrdiff_t counted_ = 0;
    std::ptrdiff_t line_ = 1;
};

}  // namespace

XmlElement XmlElement::Parse(const std::string& xml, const std::string& file) {
    Converter converter(xml, file);
    pugi::xml_document document;
    // Naming the encoding keeps pugixml from guessing it, so its offsets count the bytes of xml
    // itself.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw LayoutError(fmt::format("{}: {}", converter.PlaceOf(result.offset), result.description()));
    return converter.Convert(document.document_element());
}

const std::string* XmlElement::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(attributes, [name](const auto& entry) { return entry.first == name; });
    return found != attributes.end() ? &found->second : nullptr;
}

// Keeps names unique; a replaced attribute moves to the end.
void XmlElement::Set(const std::string& name, std::string value) {
    Take(name);
    attributes.emplace_back(name, std::move(value));
}

// Copies the value before erasing, since Set and Take invalidate pointers that Find returned.
std::string XmlElement::Take(std::string_view name) {
    const std::string* found = Find(name);
    std::string value = found ? *found : "";
    std::erase_if(attributes, [name](const auto& entry) { return entry.first == name; });
    return value;
}

void XmlElement::Fail(const std::string& problem) const {
    throw LayoutError(fmt::format("{}: <{}>: {}", place, tag, problem));
}

}  // namespace Engine
