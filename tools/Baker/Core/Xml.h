// Reading and writing XML, with faults reported by line.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Baker {

pugi::xml_document ParseXml(const std::string& source, const std::string& text);

std::string ToText(pugi::xml_node node, unsigned format = pugi::format_raw);

// `root` itself, if it is an element, and every element below it, in document order.
std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root);

// The numbers of a blank-separated list. Throws at anything else.
std::vector<double> ParseNumbers(const std::string& text);

}  // namespace Baker
