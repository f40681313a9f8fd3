#pragma once

// A service: one component on an object of its own that lives across scene loads, from StartUp to ShutDown. It names
// that object in `static constexpr auto objectName` and sets itself up in Awake. Its static operations do nothing while
// it is not alive.

#include "Common/Prelude.h"

namespace Zd::Service {

template <class Self, class Base = Component>
class ServiceBase : public Base {
public:
    static inline Ref<Self> instance;

    static bool isAlive() { return static_cast<bool>(instance); }

    static void StartUp() {
        if (instance) return;
        // Inactive at first, so that `instance` is set when Awake runs.
        const Ref<Object> object = Object::Create(Self::objectName, World::Persistent());
        object->SetActive(false);
        instance = object->AddComponent<Self>();
        object->SetActive(true);
    }

    static void ShutDown() {
        if (instance) std::exchange(instance, nullptr)->GetObject()->Destroy();
    }

    // One of its streams; while it is not alive, a stream that never delivers.
    template <class T, class Owner>
    static Stream<T> StreamOf(Subject<T> Owner::* subject) {
        return instance ? (*instance).*subject : Subject<T>();
    }

protected:
    // Builds a layout under the service's object and returns the T on its root.
    template <class T>
    Ref<T> Build(const std::string& layout) const {
        return Instantiate(layout, this->GetObject())->template GetComponent<T>();
    }
};

}  // namespace Zd::Service
