// Keeps the camera on its object in the ComponentCache, under the object's name, for as long as it lives.

#include "Corvane/NamedCache.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Layout/Registry.h"

namespace Corvane {
namespace {

class AutoCacheTheCamera : public Engine::Component {
    void Awake() override {
        key_ = GetObject()->name;
        ComponentCache::Set(key_, GetComponent<Engine::Camera>());
    }

    // The next scene's camera of the same name may have taken the entry already.
    void OnDestroy() override {
        if (!ComponentCache::Contains(key_)) return;
        if (ComponentCache::Get<Component>(key_) == FindComponent<Engine::Camera>()) ComponentCache::Remove(key_);
    }

    std::string key_;
};

REGISTER_COMPONENT(AutoCacheTheCamera);

}  // namespace
}  // namespace Corvane
