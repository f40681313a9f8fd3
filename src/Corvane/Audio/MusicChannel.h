#pragma once

// The music: one looping piece with its fades, and one-shot pieces over it. Fades run on at time scale 0.

#include "Engine/Audio/AudioSource.h"

namespace Corvane::Service {

class MusicChannel : public Engine::Component {
public:
    void Play(const Engine::AudioClip& clip);
    void OneShot(const Engine::AudioClip& clip) const { onShotBGM_->PlayOneShot(clip, onShotBGM_->Volume()); }
    // Also ends a fade.
    void Stop();
    void SetPaused(bool paused) const;
    bool IsPlaying(bool isOneShot) const { return (isOneShot ? onShotBGM_ : currentBGM_)->IsPlaying(); }

    // A fade-in replaces a running fade; the other two are ignored during one.
    void FadeIn(const Engine::AudioClip& clip, float seconds);
    void FadeOut(float seconds);
    void Crossfade(const Engine::AudioClip& clip, float seconds);

    void SetVolume(float volume);
    void SetMute(bool mute) const;

private:
    using Source = Runtime::Ref<Engine::AudioSource>;

    void Awake() override;
    void Fade(float seconds, std::function<void(float)> step, std::function<void()> end);

    Source currentBGM_, nextBGM_, onShotBGM_;
    float volumeBGM_ = 0;
    Runtime::RoutineHandle fade_;
};

}  // namespace Corvane::Service
