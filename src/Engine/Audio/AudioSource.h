#pragma once

// Plays one clip, and any number of one-shots over it. Whether it is playing follows the clips' lengths on the frame
// loop's unscaled clock, with or without a sound device. It stops when its object goes inactive.

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    // Plays `clip` from its start, in place of what Play began before.
    void Play();
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    // These three also act on the one-shots.
    void Stop() { sounds_.clear(); }
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMute() const { return mute_; }
    void SetMute(bool mute);

    // Read by Play.
    AudioClip clip;
    bool loop = false;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Sound {
        bool oneShot;
        float volumeScale;
        double endsAt;
        std::optional<double> pausedAt;
        std::unique_ptr<AudioOutput::Voice> voice;
    };

    void Begin(const AudioClip& sound, bool oneShot, float volumeScale);
    void SetPaused(bool paused);
    float Level(float volumeScale) const { return mute_ ? 0 : Clamp01(volume_ * volumeScale); }

    std::vector<Sound> sounds_;
    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace Engine
