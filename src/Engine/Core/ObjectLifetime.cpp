// How objects become active and inactive, and how they end.

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/World.h"

namespace Engine {

void Object::Attach(const std::shared_ptr<Component>& component) {
    component->object_ = this;
    components_.push_back(component);
    MarkLayoutDirty();
    component->RefreshState();
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    MarkLayoutDirty();
    RefreshActive();
}

// All flags are set before any hook runs, because a hook may change the tree.
void Object::RefreshActive() {
    // One stack for all nested calls, so that showing and hiding allocate nothing.
    static std::vector<std::shared_ptr<Component>> changed;
    const std::size_t first = changed.size();
    SpreadActive(changed);
    for (std::size_t i = first, end = changed.size(); i < end; ++i) changed[i]->RefreshState();
    changed.resize(first);
}

void Object::SpreadActive(std::vector<std::shared_ptr<Component>>& changed) {
    const bool active = activeSelf_ && parent_ && parent_->activeInHierarchy_;
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& child : children_) child->SpreadActive(changed);
    changed.insert(changed.end(), components_.begin(), components_.end());
}

void Object::Destroy() {
    if (!std::exchange(dying_, true)) World::DestroyLater(this);
}

// Everything under the object is still alive while the hooks run.
void Object::DestroyNow() {
    const auto self = shared_from_this();
    dying_ = true;
    SetActive(false);
    std::vector<std::shared_ptr<Component>> ending;
    for (Component* component : ComponentsInChildren(true)) ending.push_back(component->shared_from_this());
    for (const auto& component : ending) component->NotifyDestroyed();
    Link(nullptr);
    EndLives();
}

void Object::EndLives() {
    for (const auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        child->EndLives();
    }
    for (const auto& component : std::exchange(components_, {})) component->End();
    EndLife();
}

}  // namespace Engine
