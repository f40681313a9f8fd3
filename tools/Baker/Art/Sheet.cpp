/*
 * Indexes the elements of an SVG file by id and cuts single symbols out of it as complete
 * documents. The constructor collects the style text and the ids; CutOut then follows references
 * from the symbol and the styles, and copies each definition it reaches, from the sheet itself or
 * through the caller's lookup. SvgDocument wraps the result.
 */
#include "Baker/Art/Sheet.h"

#include <fmt/format.h>

#include <set>

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Xml.h"

namespace Baker {

namespace {

// Each round cuts the text off behind the opening just found, so the search moves on: "url(#a)
// url(#b)" yields a, then b. Without a closing bracket the rest of the text is taken as the id.
void AppendUrlTargets(std::string_view text, std::vector<std::string>& ids) {
    constexpr std::string_view opening = "url(#";
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening)) {
        text.remove_prefix(at + opening.size());
        ids.emplace_back(text.substr(0, text.find(')')));
    }
}

void AppendReferences(pugi::xml_node element, std::vector<std::string>& ids) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Matches both href and xlink:href. Values without a leading # point outside the document
        // and are not followed.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
            ids.emplace_back(value.substr(1));
        AppendUrlTargets(value, ids);
    }
}

}  // namespace

Sheet::Sheet(const Sources& sources, const std::string& path) : document_(ParseXml(path, sources.Read(path))) {
    for (const pugi::xml_node element : ElementsOf(document_)) {
        if (element.name() == std::string_view("style")) style_ += element.text().get();
        const std::string id = element.attribute("id").value();
        // The stored nodes are handles into document_, valid only as long as the sheet lives.
        // Elements without an id are left out of the index.
        if (!id.empty() && !elements_.emplace(id, element).second)
            throw BakeError(path, "two elements have the id " + id);
    }
}

pugi::xml_node Sheet::Find(const std::string& id) const {
    const auto found = elements_.find(id);
    return found == elements_.end() ? pugi::xml_node() : found->second;
}

// The map keeps the symbols sorted by id, not in the order of the file.
std::vector<pugi::xml_node> Sheet::Sprites() const {
    std::vector<pugi::xml_node> symbols;
    for (const auto& [id, element] : elements_) {
        if (element.name() == std::string_view("symbol") && !id.starts_with('_')) symbols.push_back(element);
    }
    return symbols;
}

std::string Sheet::CutOut(pugi::xml_node symbol, const std::string& commonStyle, const Lookup& elsewhere) const {
    const std::string style = commonStyle + style_;
    std::vector<std::string> wanted;
    // Style rules can name gradients or filters too, so their targets are needed even if no
    // attribute mentions them.
    AppendUrlTargets(style, wanted);
    std::set<std::string> present;
    // Records the ids inside a copied subtree as present and queues whatever it refers to, so
    // CutOut skips an id that came along within a larger piece.
    const auto take = [&](pugi::xml_node root) {
        for (const pugi::xml_node element : ElementsOf(root)) {
            present.insert(element.attribute("id").value());
            AppendReferences(element, wanted);
        }
        return ToText(root);
    };

    // As a group the symbol keeps its own class and presentation attributes.
    pugi::xml_document body;
    // The copy leaves the sheet untouched. It is renamed because a symbol is not drawn where it
    // stands.
    body.append_copy(symbol).set_name("g");
    const std::string content = take(body);
    std::string definitions;
    // A fill of url(#a) whose gradient has an href to #b brings in a, and then b through a. Ids
    // already present are skipped, so definitions that refer to each other come to an end.
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (present.contains(id)) continue;
        // The sheet's own element wins over a common one with the same id.
        const pugi::xml_node element = elements_.contains(id) ? Find(id) : elsewhere(id);
        if (!element) throw std::runtime_error("nothing has the id " + id);
        definitions += take(element);
    }
    return SvgDocument(symbol.attribute("viewBox").value(), style, "<defs>" + definitions + "</defs>" + content);
}

// Without an aspect ratio to preserve, the view box is stretched to the picture. CDATA lets the
// CSS contain characters such as < and & unescaped.
std::string SvgDocument(const std::string& viewBox, const std::string& style, const std::string& content) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="{}" preserveAspectRatio="none" font-family="'M PLUS 2'" font-weight="800">)"
                       "<style><![CDATA[{}]]></style>{}</svg>",
                       viewBox, style, content);
}

}  // namespace Baker
