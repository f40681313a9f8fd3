/*
 * Builds, reorders and searches the scene tree. Link moves an object's owning pointer from one
 * parent's children_ to another's, and SetParent then calls RefreshActive so that flags and hooks
 * follow the new place. The order of children_ is the sibling order, and the searches follow it.
 * Failed lookups throw with the object's Path in the message.
 */
#include "Engine/Core/Object.h"

#include <cxxabi.h>
#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Component.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

int objectCount = 0;

void CollectComponents(const Object& object, bool includeInactive, std::vector<Component*>& all) {
    // The starting object is not tested, so its components are listed even when it is inactive. An
    // inactive child is left out with everything under it.
    for (const auto& component : object.Components()) all.push_back(component.get());
    for (const auto& child : object.Children()) {
        if (includeInactive || child->IsActiveSelf()) CollectComponents(*child, includeInactive, all);
    }
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {
    ++objectCount;
}

Object::~Object() {
    --objectCount;
}

int Object::Count() {
    return objectCount;
}

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
    const auto object = std::make_shared<Object>(std::move(name));
    // This puts an owning pointer into the parent's children_, which keeps the object alive once
    // the local one is gone.
    object->SetParent(parent);
    return object.get();
}

void Object::SetParent(const Ref<Object>& parent, bool keepWorldPosition) {
    Object* const target = parent ? parent.Get() : &*World::ActiveScene();
    // Starts at the new parent itself, so an object can go neither under itself nor under its own
    // descendants. A cycle would make the walks up the parents endless. The check comes before any
    // change, so a throw leaves the tree as it was.
    for (const Object* above = target; above; above = above->parent_) {
        if (above == this) throw InvalidOperationError(fmt::format("{} cannot lie under itself.", Path()));
    }
    // Must be read before Link, because it is derived from the old parent.
    const Vector3 position = keepWorldPosition ? transform.Position() : Vector3(0);
    Link(target);
    if (keepWorldPosition) transform.SetPosition(position);
    // Comes last because it can run hooks, which should find the object in its final place.
    RefreshActive();
}

void Object::Link(Object* parent) {
    // Erasing the object from the old parent's list may drop its last other owner, so it is held
    // here until the move is done.
    const auto self = shared_from_this();
    if (parent_) {
        std::erase(parent_->children_, self);
        parent_->MarkLayoutDirty();
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(self);
    transform.Invalidate();
    MarkLayoutDirty();
}

void Object::KeepAcrossScenes() {
    SetParent(World::Persistent());
}

int Object::SiblingIndex() const {
    const auto& siblings = Required(parent_).children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    const auto self = shared_from_this();
    auto& siblings = Required(parent_).children_;
    // With the object taken out first, the index counts only the others: in A B C D, giving B
    // index 2 leaves A C D and then makes A C B D. An index out of range is clamped to the nearest
    // end.
    std::erase(siblings, self);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
    MarkLayoutDirty();
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Required(parent_).children_.size()));
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<const Object*> searched{this};
    // The list grows while it is walked, so nearer levels are compared before deeper ones. The
    // first match for the leading name is final: for "body/label", if the nearest "body" has no
    // "label" under it, no other "body" is tried.
    for (std::size_t i = 0; i < searched.size(); ++i) {
        for (const auto& child : searched[i]->children_) {
            if (child->name == path.substr(0, slash)) {
                return slash == std::string_view::npos ? Ref(child.get()) : child->Find(path.substr(slash + 1));
            }
            searched.push_back(child.get());
        }
    }
    return {};
}

Ref<Object> Object::Child(std::string_view path) const {
    Ref<Object> child = Find(path);
    if (!child) throw NullReferenceError(fmt::format("{} has no \"{}\" under it.", Path(), path));
    return child;
}

std::string Object::Path() const {
    // The topmost object is left out of the paths of those under it: "title" in "menu" in a scene
    // gives "menu/title".
    return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name;
}

std::vector<Component*> Object::ComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(*this, includeInactive, all);
    return all;
}

void Object::ThrowNoComponent(const std::type_info& type) const {
    throw NullReferenceError(fmt::format("{} has no {}.", Path(), TypeName(type)));
}

void Object::MarkLayoutDirty() {
    for (Object* object = this; object; object = object->parent_) object->layoutDirty = true;
}

int LayerOf(std::string_view name) {
    constexpr std::size_t maxLayers = 32;
    static std::vector<std::string> names{"Default"};
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // A new name gets names.size() as its index, so 32 comes up only when every number is taken
    // and the name is not among them.
    if (index == maxLayers) throw OutOfRangeError(fmt::format("No room for the layer \"{}\".", name));
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}

std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace Engine
