/*
 * Builds a tree of objects from a layout, or copies an object by building its layout node again.
 * Run works in two passes: MakeObject creates the objects and components and notes each component
 * with its node in made_, then Bind fills the components' bound fields by searching outwards from
 * their objects. Last, it checks that the nodes have been read in full. Instantiate gives the
 * finished tree its parent, so a layout that throws on the way is never placed.
 */
#include "Engine/Layout/LayoutBuilder.h"

#include <fmt/format.h>

#include "Engine/Assets/Resources.h"
#include "Engine/Layout/Instantiate.h"
#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Placement.h"
#include "Engine/Layout/Registry.h"

namespace Engine {
namespace {

// The objects at `path` in and under `scope`, in layout order, each with its depth.
void CollectMatches(Object& scope, std::string_view path, int depth, std::vector<std::pair<int, Object*>>& matches) {
    // For "row/value" an object named "row" is looked for here, and Find gets "value" to search
    // from it. The depth noted is that of "row".
    const std::size_t slash = path.find('/');
    if (scope.name == path.substr(0, slash)) {
        Object* match = slash == std::string_view::npos ? &scope : scope.Find(path.substr(slash + 1)).Get();
        if (match) matches.emplace_back(depth, match);
    }
    for (const auto& child : scope.Children()) CollectMatches(*child, path, depth + 1, matches);
}

void CheckAllRead(const LayoutNode& node) {
    node.FailIfAnyUnread();
    for (const auto& child : node.children) CheckAllRead(*child);
}

// Whether `part` is a node somewhere below `layout`. Nodes are compared by address, so an equal
// node of another layout does not count, nor does `layout` itself.
bool Describes(const LayoutNode& layout, const LayoutNode& part) {
    return std::ranges::any_of(layout.children,
                               [&](const auto& child) { return child.get() == &part || Describes(*child, part); });
}

Ref<Object> Place(const std::shared_ptr<Object>& object, const Ref<Object>& parent) {
    object->SetParent(parent);
    return object.get();
}

}  // namespace

std::shared_ptr<Object> LayoutBuilder::Build(const Layout& layout) {
    return LayoutBuilder(nullptr).Run(layout.Shared());
}

std::shared_ptr<Object> LayoutBuilder::Copy(const Object& original) {
    if (!original.layout_) throw InvalidOperationError(original.Path() + " comes from no layout and cannot be copied.");
    auto copy = LayoutBuilder(&original).Run(original.layout_);
    // The copy is active even if its layout says otherwise.
    copy->activeSelf_ = true;
    return copy;
}

std::shared_ptr<Object> LayoutBuilder::Run(const std::shared_ptr<const LayoutNode>& layout) {
    if (!layout) ThrowNullReference();
    auto root = MakeObject(layout);
    // Binding waits until the whole tree stands, because a field may point to an object that comes
    // later in the layout.
    for (const auto& [component, node] : made_) {
        for (BoundField* field : component->boundFields_) Bind(*field, *component->object_, *node);
    }
    // Only now, since Bind reads the "bind." attributes and they would still count as unread
    // before it.
    CheckAllRead(*layout);
    return root;
}

std::shared_ptr<Object> LayoutBuilder::MakeObject(const std::shared_ptr<const LayoutNode>& node) {
    auto object = std::make_shared<Object>(node->Get("name", node->tag));
    object->layout_ = node;
    node->Read("active", object->activeSelf_);
    node->Read("tag", object->tag);
    if (const std::string* layer = node->Find("layer")) object->layer = LayerOf(*layer);
    ReadPlacement(*node, object->transform);

    // These two tags name no component; any other tag does.
    if (node->tag != "Object" && node->tag != "Scene") AddComponent(*object, node->tag, *node);
    // Components named in "with" read their settings from the element's own node, while those
    // under "add" each have a node to themselves.
    for (const auto& type : node->Get<std::vector<std::string>>("with")) AddComponent(*object, type, *node);
    for (const LayoutNode* added : node->Data("add"))
        AddComponent(*object, added->Require<std::string>("type"), *added);
    for (const auto& child : node->children) MakeObject(child)->Link(object.get());
    return object;
}

void LayoutBuilder::AddComponent(Object& object, const std::string& type, const LayoutNode& node) {
    const std::shared_ptr<Component> component = ComponentRegistry::Create(type);
    if (!component) node.Fail(fmt::format("there is no component or template \"{}\".", type));
    // "enabled" is for the component that the element is named after.
    if (type == node.tag || node.tag == "add") node.Read("enabled", component->enabled_);
    object.Attach(component);
    component->Configure(node);
    made_.push_back({component.get(), &node});
}

void LayoutBuilder::Bind(BoundField& field, Object& owner, const LayoutNode& node) const {
    // The field's own name is the default path, which a "bind." attribute replaces.
    std::vector<std::string> paths{field.name_};
    const bool pointed = node.Read(std::string("bind.") + field.name_, paths);
    for (const std::string& path : paths) {
        // A list without the attribute takes all the matches of its name. With "a b c" it takes
        // one object for each of the three names, in that order.
        if (BindOutwards(field, owner, path, field.isList_ && !pointed)) continue;
        // An optional field may stay empty only if the layout does not point it anywhere; a path
        // that is written out must be found.
        if (!pointed && field.binding_ == Binding::Optional) continue;
        node.Fail(
            fmt::format("the field \"{}\" finds no object \"{}\" with the component it needs.", field.name_, path));
    }
}

// The object round this one, unless this is the top of the layout that it was loaded with.
Object* LayoutBuilder::ParentInLayout(const Object& object) {
    // An object with no layout node of its own cannot be looked up in one, so its parent counts as
    // being round it.
    if (!object.layout_) return object.parent_;
    // It is enough that one of the ancestors, however far up, has a node that contains this
    // object's. The top of a layout placed under another finds none, which keeps names from being
    // bound outside the layout.
    for (const Object* above = object.parent_; above; above = above->parent_) {
        if (above->layout_ && Describes(*above->layout_, *object.layout_)) return object.parent_;
    }
    return nullptr;
}

// Searches ever wider round the owner. From the top of a copy the search goes on above the original, within its layout.
bool LayoutBuilder::BindOutwards(BoundField& field, Object& owner, std::string_view path, bool all) const {
    // A new tree has no parent yet, so a copy's search would end at its top. From there it goes on
    // once to what surrounds the original; the exchange clears `beyond`, so a second parentless
    // object ends the search.
    Object* beyond = original_ ? ParentInLayout(*original_) : nullptr;
    const auto widen = [&](const Object& scope) {
        return scope.parent_ ? ParentInLayout(scope) : std::exchange(beyond, nullptr);
    };
    for (Object* scope = &owner; scope; scope = widen(*scope)) {
        std::vector<std::pair<int, Object*>> matches;
        CollectMatches(*scope, path, 0, matches);
        // The nearest match comes first, and equals keep their layout order: with depths 2, 1, 1
        // the second match is tried first. A list that takes all is left in layout order.
        if (!all) std::ranges::stable_sort(matches, {}, &std::pair<int, Object*>::first);
        bool taken = false;
        for (const auto& [depth, match] : matches) {
            // A match without the wanted component is refused, and the next one is tried.
            if (all || !taken) taken |= field.take_(field, *match);
        }
        // One match taken is enough to stop, so a list never mixes objects from a narrower and a
        // wider scope.
        if (taken) return true;
    }
    return false;
}

Ref<Object> Instantiate(const Layout& layout, const Ref<Object>& parent) {
    return Place(LayoutBuilder::Build(layout), parent);
}

Ref<Object> Instantiate(const std::string& layoutName, const Ref<Object>& parent) {
    return Instantiate(Resources::GetLayout(layoutName), parent);
}

Ref<Object> Instantiate(const Ref<Object>& original, const Ref<Object>& parent) {
    return Place(LayoutBuilder::Copy(*original), parent);
}

}  // namespace Engine
