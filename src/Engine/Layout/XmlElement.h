#pragma once

// A layout file as it is written, before its templates are expanded.

#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct XmlElement {
    std::string tag;
    std::string place;
    // The element's text, with each line trimmed, is the attribute "text".
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    // Throws LayoutError.
    static XmlElement Parse(const std::string& xml, const std::string& file);

    const std::string* Find(std::string_view name) const;
    void Set(const std::string& name, std::string value);
    // Removes the attribute and returns its value, or the empty text.
    std::string Take(std::string_view name);

    [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace Engine
