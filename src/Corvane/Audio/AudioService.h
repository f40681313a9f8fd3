#pragma once

// Holds the four channels that all sound goes through. They start silent. Screens go through Manager::Audio.

#include "Corvane/Audio/EffectChannel.h"
#include "Corvane/Audio/MusicChannel.h"
#include "Service/ServiceBase.h"

namespace Corvane::Service {

class AudioService : public Zd::Service::ServiceBase<AudioService> {
public:
    static constexpr auto objectName = "AudioService__";
    static constexpr int oneShotSEListCount = 16;

    Runtime::Ref<MusicChannel> bgm;
    Runtime::Ref<EffectChannel> se, jingle, voice;

private:
    void Awake() override {
        bgm = GetObject()->AddComponent<MusicChannel>();
        se = GetObject()->AddComponent<EffectChannel>(oneShotSEListCount);
        jingle = GetObject()->AddComponent<EffectChannel>();
        voice = GetObject()->AddComponent<EffectChannel>();
    }
};

}  // namespace Corvane::Service
