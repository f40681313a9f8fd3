/*
 * Expands the XML of a layout into a tree of LayoutNodes, replacing template uses and $ values on
 * the way. Expand collects the layout's own definitions in a second LayoutTemplates whose outer_
 * is this one, so lookups try the layout first and the shared definitions after it. ExpandInto,
 * FillIn and ExpandUse call one another down the tree, with a Call carrying the parameters, depth
 * and filled slots of the current use. ToNode converts the result once nothing is left to expand.
 */
#include "Engine/Layout/LayoutTemplates.h"

#include <algorithm>
#include <cctype>

#include "Engine/Layout/LayoutNode.h"

namespace Engine {
namespace {

// Bounds the recursion of a template that uses itself. Honest nesting deeper than this is refused
// as well.
constexpr int maxTemplateDepth = 32;

bool IsDefinition(const XmlElement& element) {
    return element.tag == "Template" || element.tag == "Constant";
}

// Anything but an empty text and "false" counts as true, even "0".
bool IsTrue(const std::string& value) {
    return !value.empty() && value != "false";
}

// Removes "if" and "unless", and tells whether the element stays.
bool TakeCondition(XmlElement& element) {
    // A missing "if" keeps the element, but an empty one, say from a parameter with an empty
    // value, drops it. That is why Find is asked before Take.
    const bool wanted = !element.Find("if") || IsTrue(element.Take("if"));
    return !IsTrue(element.Take("unless")) && wanted;
}

// The components that "with" and "view" name add up; every other attribute replaces the one before it.
void Merge(XmlElement& element, const std::string& name, std::string value) {
    if (name != "with" && name != "view") return element.Set(name, std::move(value));
    // On an element without either, with="A" and then view="B" leave the single attribute with=" A
    // B".
    element.Set("with", element.Take("with") + " " + value);
}

std::shared_ptr<const LayoutNode> ToNode(XmlElement element, const std::shared_ptr<const Package>& package) {
    auto node = std::make_shared<LayoutNode>();
    node->tag = std::move(element.tag);
    node->place = std::move(element.place);
    node->package = package;
    for (auto& [name, value] : element.attributes) node->attributes.push_back({std::move(name), std::move(value)});
    for (XmlElement& child : element.children) {
        // The case of the tag's first letter decides the list. The cast matters because islower is
        // undefined for negative char values.
        auto& list = std::islower(static_cast<unsigned char>(child.tag.front())) ? node->data : node->children;
        list.push_back(ToNode(std::move(child), package));
    }
    return node;
}

}  // namespace

// One use of a template while its body is expanded.
struct LayoutTemplates::Call {
    Values parameters;
    // Refers to the element that ExpandUse holds, so a Call must not outlive that function's run.
    const XmlElement& use;
    int depth;
    // The children of the use that some slot has taken, by address. They are noted through a const
    // Call, and use.children must not change while these pointers are in use.
    mutable std::vector<const XmlElement*> placed;

    // Copies the children meant for one slot; a null slotName takes those without a "slot"
    // attribute. They need no substitution here, since they were expanded with the caller's values
    // before the use was. Two slots of the same name each get a copy.
    void FillSlot(std::vector<XmlElement>& siblings, const std::string* slotName) const {
        for (const XmlElement& child : use.children) {
            const std::string* wanted = child.Find("slot");
            if (slotName ? !wanted || *wanted != *slotName : wanted != nullptr) continue;
            siblings.emplace_back(child).Take("slot");
            placed.push_back(&child);
        }
    }
};

void LayoutTemplates::Add(const std::string& xml, const std::string& file) {
    for (XmlElement& definition : XmlElement::Parse(xml, file).children) Define(std::move(definition));
}

// Takes the name out first, so the attributes left on a template are its parameters with their
// fallbacks. Duplicates are refused within one LayoutTemplates only, so a layout may redefine a
// shared name.
void LayoutTemplates::Define(XmlElement definition) {
    const std::string name = definition.Take("name");
    if (!IsDefinition(definition) || name.empty()) definition.Fail("expected a <Template> or <Constant> with a name.");
    if (definition.tag == "Template" && definition.children.size() != 1) definition.Fail("it needs one root element.");
    const bool isNew = definition.tag == "Template" ? templates_.try_emplace(name, definition).second
                                                    : constants_.try_emplace(name, definition.Take("value")).second;
    if (!isNew) definition.Fail("\"" + name + "\" is defined twice.");
}

const XmlElement* LayoutTemplates::FindTemplate(const std::string& name) const {
    if (const auto found = templates_.find(name); found != templates_.end()) return &found->second;
    return outer_ ? outer_->FindTemplate(name) : nullptr;
}

// Parameters of the current use hide constants of the same name, and constants here hide the outer
// ones.
const std::string* LayoutTemplates::FindValue(std::string_view name, const Call* call) const {
    const Values& values = call && call->parameters.contains(name) ? call->parameters : constants_;
    if (const auto found = values.find(name); found != values.end()) return &found->second;
    return outer_ ? outer_->FindValue(name, nullptr) : nullptr;
}

// Replaces $name and ${name}; $$ is a dollar sign.
std::string LayoutTemplates::Substitute(const XmlElement& element, std::string_view text, const Call* call) const {
    std::string result;
    for (std::size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const bool escaped = text.starts_with('$');
        const bool braced = text.starts_with('{');
        if (escaped || braced) text.remove_prefix(1);
        if (escaped) {
            result += '$';
            continue;
        }
        const std::string name(text.begin(),
                               std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); }));
        // With gap = 4, "${gap}px" becomes "4px", while "$gappx" would look for a value called
        // gappx. The value goes straight into the result and is not searched for further dollar
        // signs.
        const std::string* value = FindValue(name, call);
        if (!value) element.Fail("$" + name + " is not defined.");
        result += *value;
        text.remove_prefix(std::min(text.size(), name.size() + (braced ? 1 : 0)));
    }
    return result.append(text);
}

// The element with its values filled in and its children expanded; nothing if its condition leaves it out.
std::optional<XmlElement> LayoutTemplates::FillIn(const XmlElement& element, const Call* call) const {
    // Inside a template body the place is that of the use, so an error points to the line in the
    // layout and not into the template.
    XmlElement filled{element.tag, call ? call->use.place : element.place};
    for (const auto& [name, value] : element.attributes) Merge(filled, name, Substitute(filled, value, call));
    // Values are filled in before the condition is judged, so an undefined $name fails even in an
    // element that would be dropped. The children of a dropped element are not expanded.
    if (!TakeCondition(filled)) return std::nullopt;
    for (const XmlElement& child : element.children) ExpandInto(filled.children, child, call);
    return filled;
}

XmlElement LayoutTemplates::ExpandIfTemplate(XmlElement element, int depth) const {
    const XmlElement* definition = FindTemplate(element.tag);
    return definition ? ExpandUse(std::move(element), *definition, depth) : std::move(element);
}

// Appends nothing, one element, or whatever a slot receives. FillIn expands the children before
// the element itself is looked up as a template, so a template is handed finished children. A use
// inside a template body is one level deeper than the template.
void LayoutTemplates::ExpandInto(std::vector<XmlElement>& siblings, const XmlElement& element, const Call* call) const {
    if (element.tag == "Slot" && call) return call->FillSlot(siblings, element.Find("name"));
    if (auto filled = FillIn(element, call)) {
        siblings.push_back(ExpandIfTemplate(std::move(*filled), call ? call->depth + 1 : 0));
    }
}

XmlElement LayoutTemplates::ExpandUse(XmlElement use, const XmlElement& definition, int depth) const {
    if (depth > maxTemplateDepth) use.Fail("the template uses itself.");
    Call call{{}, use, depth};
    for (const auto& [name, fallback] : definition.attributes) {
        // Taking a parameter off the use keeps it from being merged into the root below. A
        // fallback is filled in without a Call, so it can name constants but not other parameters.
        call.parameters[name] = use.Find(name) ? use.Take(name) : Substitute(definition, fallback, nullptr);
    }

    // FillIn does not expand the root as a template yet, because the use's leftover attributes and
    // children have to reach it first.
    std::optional<XmlElement> body = FillIn(definition.children.front(), &call);
    if (!body) use.Fail("the template must expand to one element.");

    // What is no parameter and fills no slot goes to the template's root, which may be a template in turn.
    XmlElement& root = *body;
    for (const auto& [name, value] : use.attributes) Merge(root, name, value);
    for (const XmlElement& child : use.children) {
        // A child whose slot was not found here keeps its "slot" attribute, so it can still fill
        // one if the root is a template too.
        if (std::ranges::find(call.placed, &child) == call.placed.end()) root.children.push_back(child);
    }
    return ExpandIfTemplate(std::move(root), depth + 1);
}

Layout LayoutTemplates::Expand(const std::string& xml, const std::string& name,
                               const std::shared_ptr<const Package>& package) const {
    XmlElement root = XmlElement::Parse(xml, name + ".xml");
    LayoutTemplates own;
    own.outer_ = this;
    for (const XmlElement& child : root.children) {
        // Definitions are collected before anything is expanded, so a layout may use a template
        // above the place where it defines it.
        if (IsDefinition(child)) own.Define(child);
    }
    std::erase_if(root.children, IsDefinition);
    // "menus/Shop" gives the name "Shop". Without a slash, npos + 1 wraps to 0 and the whole name
    // is kept.
    if (!root.Find("name")) root.Set("name", name.substr(name.rfind('/') + 1));

    std::vector<XmlElement> expanded;
    own.ExpandInto(expanded, root, nullptr);
    return Layout(ToNode(std::move(Runtime::At(expanded, 0)), package));
}

}  // namespace Engine
