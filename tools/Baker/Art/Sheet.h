// An SVG file of symbols. Each symbol can be cut out as a document of its own, which holds only the definitions that it
// uses; a change elsewhere in the sheet therefore does not bake it again.
#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Baker/Core/Sources.h"

namespace Baker {

class Sheet {
public:
    // Finds the element with an id that the sheet itself lacks; an empty node if there is none.
    using Lookup = std::function<pugi::xml_node(const std::string& id)>;

    Sheet(const Sources& sources, const std::string& path);

    pugi::xml_node Find(const std::string& id) const;
    // The symbols whose ids have no leading underscore.
    std::vector<pugi::xml_node> Sprites() const;
    std::string CutOut(pugi::xml_node symbol, const std::string& commonStyle, const Lookup& elsewhere) const;

private:
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> elements_;
    std::string style_;
};

// A whole SVG document whose view box fills the picture that it is drawn into.
std::string SvgDocument(const std::string& viewBox, const std::string& style, const std::string& content);

}  // namespace Baker
