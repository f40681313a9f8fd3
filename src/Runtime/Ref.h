#pragma once

// A reference to something that can be destroyed while it is referred to.

#include <concepts>
#include <memory>

#include "Runtime/Errors.h"

namespace Runtime {

// Base of what a Ref can point to. Its life can end before its memory goes, which a running task may hold on to.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;
    virtual ~Mortal() { EndLife(); }

    bool IsAlive() const { return *alive_; }

protected:
    void EndLife() { *alive_ = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// False once its target is destroyed; following it then throws NullReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Mortal*>(target)->alive_ : nullptr) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return alive_ && *alive_; }

    T* Get() const { return *this ? target_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowNullReference();
        return *target_;
    }

    // Empty if the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace Runtime
