#pragma once

// A component's references to other things in its layout, bound by name before it is awake.
//
//     Bound<Text> textMedal{this, "textMedal"};
//
// The nearest object of that name that has a T is taken: the component's own, those under it, then outwards. The
// attribute bind.textMedal="other" (a name, or a path such as "row/value") points it elsewhere. If there is none, the
// layout fails to load.

#include "Engine/Core/Component.h"

namespace Engine {

enum class Binding { Required, Optional };

class BoundField {
public:
    BoundField(const BoundField&) = delete;
    BoundField& operator=(const BoundField&) = delete;

protected:
    // Takes what the field wants from the object, or returns false if the object has no such thing.
    using Taker = bool (*)(BoundField& field, Object& candidate);

    BoundField(Component* owner, const char* name, Binding binding, bool isList, Taker take)
        : name_(name), binding_(binding), isList_(isList), take_(take) {
        owner->boundFields_.push_back(this);
    }
    ~BoundField() = default;

    template <class T>
    static Ref<T> Pick(Object& candidate) {
        if constexpr (std::is_same_v<T, Object>) {
            return &candidate;
        } else {
            return candidate.FindComponent<T>();
        }
    }

private:
    friend class LayoutBuilder;

    const char* name_;
    Binding binding_;
    bool isList_;
    Taker take_;
};

// T is Object or a component.
template <class T>
class Bound : public Ref<T>, private BoundField {
public:
    Bound(Component* owner, const char* name, Binding binding = Binding::Required)
        : BoundField(owner, name, binding, false, Take) {}

    using Ref<T>::operator=;

private:
    static bool Take(BoundField& field, Object& candidate) {
        Ref<T>& self = static_cast<Bound&>(field);
        self = Pick<T>(candidate);
        return static_cast<bool>(self);
    }
};

// Every object of that name in the nearest part of the layout that has one, in layout order; or, with
// bind.name="a b c", those objects.
template <class T>
class BoundList : public std::vector<Ref<T>>, private BoundField {
public:
    BoundList(Component* owner, const char* name, Binding binding = Binding::Required)
        : BoundField(owner, name, binding, true, Take) {}

    const Ref<T>& operator[](long long index) const {
        return At(static_cast<const std::vector<Ref<T>>&>(*this), index);
    }
    int Count() const { return static_cast<int>(this->size()); }

private:
    static bool Take(BoundField& field, Object& candidate) {
        const Ref<T> picked = Pick<T>(candidate);
        if (picked) static_cast<BoundList&>(field).push_back(picked);
        return static_cast<bool>(picked);
    }
};

}  // namespace Engine
