/*
 * Wraps pugixml so that parse faults become a BakeError with file and line, and adds helpers that
 * print a node, flatten a tree into its elements and read number lists.
 */
#include "Baker/Core/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "Baker/Core/BakeError.h"

namespace Baker {

namespace {

void CollectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
    // Added before its children, which gives document order. The document node is walked through
    // but not collected.
    if (node.type() == pugi::node_element) elements.push_back(node);
    for (const pugi::xml_node child : node) CollectElements(child, elements);
}

}  // namespace

pugi::xml_document ParseXml(const std::string& source, const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result) return document;
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw BakeError(fmt::format("{}:{}", source, line), result.description());
}

std::string ToText(pugi::xml_node node, unsigned format) {
    std::ostringstream text;
    node.print(text, "  ", format);
    return text.str();
}

// The nodes are handles into the document, which has to outlive them.
std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    CollectElements(root, elements);
    return elements;
}

std::vector<double> ParseNumbers(const std::string& text) {
    std::vector<double> numbers;
    std::istringstream words(text);
    for (double number = 0; words >> number;) numbers.push_back(number);
    // A word such as "x" stops the reading before the end of the text. Empty text gives an empty
    // list.
    if (!words.eof()) throw std::invalid_argument("\"" + text + "\" is not a list of numbers");
    return numbers;
}

}  // namespace Baker
