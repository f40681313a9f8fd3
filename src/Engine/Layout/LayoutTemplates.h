#pragma once

// The templates and constants that layouts are written with, and their expansion. docs/layouts.md has the grammar.

#include <map>
#include <optional>

#include "Engine/Assets/Asset.h"
#include "Engine/Layout/XmlElement.h"

namespace Engine {

class Package;

class LayoutTemplates {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // Adds the definitions of one <Templates> file.
    void Add(const std::string& xml, const std::string& file);

    Layout Expand(const std::string& xml, const std::string& name, const std::shared_ptr<const Package>& package) const;

private:
    struct Call;

    void Define(XmlElement definition);
    const XmlElement* FindTemplate(const std::string& name) const;
    const std::string* FindValue(std::string_view name, const Call* call) const;
    std::string Substitute(const XmlElement& element, std::string_view text, const Call* call) const;
    std::optional<XmlElement> FillIn(const XmlElement& element, const Call* call) const;
    XmlElement ExpandIfTemplate(XmlElement element, int depth) const;
    void ExpandInto(std::vector<XmlElement>& siblings, const XmlElement& element, const Call* call) const;
    XmlElement ExpandUse(XmlElement use, const XmlElement& definition, int depth) const;

    // A layout's own definitions lie over the shared ones.
    const LayoutTemplates* outer_ = nullptr;
    std::map<std::string, XmlElement> templates_;
    Values constants_;
};

}  // namespace Engine
