#pragma once

// A node of the scene tree. It owns its components and its children; everything else refers to them with a Ref.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Runtime/Ref.h"

namespace Engine {

using namespace Runtime;

class Component;
class LayoutNode;

class Object final : public Mortal, public std::enable_shared_from_this<Object> {
public:
    // An empty object under `parent`, or at the top of the active scene.
    static Ref<Object> Create(std::string name, const Ref<Object>& parent = {});

    explicit Object(std::string name);
    ~Object() override;

    // Removes it, with all under it, at the end of the frame.
    void Destroy();
    // Moves it out of its scene, so that scene loads leave it alone.
    void KeepAcrossScenes();

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Ref<Object> Parent() const { return parent_; }
    // It becomes the last child. No parent means the top of the active scene.
    void SetParent(const Ref<Object>& parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // These two lists change as objects and components come and go: do not run game code while walking them.
    const std::vector<std::shared_ptr<Object>>& Children() const { return children_; }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // The object of that name, or at a path such as "body/label", nearest under this one, active or not. Child throws
    // where Find is empty.
    Ref<Object> Find(std::string_view path) const;
    Ref<Object> Child(std::string_view path) const;

    // The names from the scene down to this object, for messages.
    std::string Path() const;

    // If the object is active, the component's creation hook has run when this returns.
    template <class T, class... Arguments>
    Ref<T> AddComponent(Arguments&&... arguments) {
        const auto component = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Attach(component);
        return component.get();
    }

    // The Get forms throw where the Find forms are empty.
    template <class T>
    Ref<T> FindComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    Ref<T> GetComponent() const {
        return Demand(FindComponent<T>());
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = FindComponent<T>();
        return found ? found : AddComponent<T>();
    }

    // On this object and under it, parents first.
    template <class T>
    std::vector<Ref<T>> FindComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsInChildren(includeInactive)) {
            if (auto* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        }
        return all;
    }

    template <class T>
    Ref<T> FindComponentInChildren(bool includeInactive = false) const {
        const auto all = FindComponentsInChildren<T>(includeInactive);
        return all.empty() ? Ref<T>() : all.front();
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Demand(FindComponentInChildren<T>(includeInactive));
    }

    // On this object or above it.
    template <class T>
    Ref<T> FindComponentInParent() const {
        const Ref<T> found = FindComponent<T>();
        return found || !parent_ ? found : parent_->FindComponentInParent<T>();
    }

    // Asks the layout pass to look at this object, which it reaches by the flags of those above.
    void MarkLayoutDirty();
    bool layoutDirty = true;

    // How many exist in the process.
    static int Count();

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform{*this};

private:
    friend class Transform;
    friend class World;
    friend class LayoutBuilder;

    template <class T>
    Ref<T> Demand(Ref<T> component) const {
        if (!component) ThrowNoComponent(typeid(T));
        return component;
    }

    [[noreturn]] void ThrowNoComponent(const std::type_info& type) const;
    std::vector<Component*> ComponentsInChildren(bool includeInactive) const;
    void Attach(const std::shared_ptr<Component>& component);
    void Link(Object* parent);
    void RefreshActive();
    void SpreadActive(std::vector<std::shared_ptr<Component>>& changed);
    void DestroyNow();
    void EndLives();

    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::shared_ptr<const LayoutNode> layout_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dying_ = false;
};

// Layers are numbered from 0 ("Default") as their names are first used; there can be 32.
int LayerOf(std::string_view name);

// A type's name as the source spells it, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
