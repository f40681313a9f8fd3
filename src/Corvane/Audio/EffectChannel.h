#pragma once

// Effects, jingles or voices: a single clip that the next replaces, one-shots that overlap, and named loops.

#include <map>

#include "Engine/Audio/AudioSource.h"

namespace Corvane::Service {

class EffectChannel : public Engine::Component {
public:
    // With a pool, a one-shot that finds no idle source is dropped. Without one, any number overlap.
    explicit EffectChannel(int poolSize = 0) : poolSize_(poolSize) {}

    void Play(const Engine::AudioClip& clip) const;
    void OneShot(const Engine::AudioClip& clip) const;
    // A loop that runs already is left alone. It keeps the volume and mute it began with.
    void Loop(const Engine::AudioClip& clip);

    // One-shots play on.
    void Stop();
    void Stop(const std::string& clipName);

    bool IsPlaying() const { return single_->IsPlaying(); }
    bool IsPlaying(const std::string& clipName) const;

    void SetVolume(float volume) const;
    void SetMute(bool mute) const;

private:
    using Source = Runtime::Ref<Engine::AudioSource>;

    void Awake() override;
    bool IsSingle(const std::string& clipName) const;

    int poolSize_;
    Source single_;
    std::vector<Source> oneShots_;
    std::map<std::string, Source> loops_;
};

}  // namespace Corvane::Service
