#pragma once

// A component of which there is one, made on first use and kept across scene loads.

#include "Common/Prelude.h"

namespace Zd::Common {

template <class Self>
class Singleton : public Component {
public:
    // One that a scene holds is taken first. Empty while the application quits.
    static Ref<Self> instance() {
        if (instance_ || World::IsQuitting()) return instance_;
        instance_ = World::FindComponent<Self>();
        if (instance_) return instance_;
        instance_ = Object::Create(TypeName(typeid(Self)) + " (Singleton)", World::Persistent())->AddComponent<Self>();
        return instance_;
    }

    static bool isAlive() { return static_cast<bool>(instance_); }

    // The next use makes a new one.
    static void Destroy() {
        if (instance_) instance_->GetObject()->Destroy();
    }

private:
    static inline Ref<Self> instance_;
};

}  // namespace Zd::Common
