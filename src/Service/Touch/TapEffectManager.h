#pragma once

// The stars and the ring that a touch leaves, over everything and in every scene but the runs. It outlives the other
// services.

#include "Common/Singleton.h"

namespace Engine {
class ParticleSystem;
}

namespace Zd::Service {

// Copies of one particle effect. While all of them play, a further one is dropped.
class ParticlePooler {
public:
    static constexpr int maxCount = 10;

    ParticlePooler(const std::string& name, const std::string& path, const Ref<Object>& parent);

    void Play(Vector2 position) const;

private:
    std::vector<Ref<ParticleSystem>> particleList_;
};

class TapEffectManager : public Singleton<TapEffectManager> {
public:
    // At each start of the services, whose scene loads it follows.
    void Init();

    void CreateTapEffect(Vector2 screenPoint) const;

private:
    bool isShown_ = true;
    std::vector<ParticlePooler> pools_;
    Subscription sceneChange_;
};

}  // namespace Zd::Service
