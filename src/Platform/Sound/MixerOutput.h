#pragma once

// Sound through SDL2_mixer. With no sound device it plays nothing.

#include <map>
#include <vector>

#include "Engine/Audio/AudioOutput.h"

struct Mix_Chunk;

namespace Platform {

class MixerOutput : public Engine::AudioOutput {
public:
    MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput() override;

    std::unique_ptr<Voice> Play(const Engine::AudioClip& clip, bool loop, float volume) override;

    bool HasDevice() const { return open_; }
    // For while the game is in the background.
    void SetSilenced(bool silenced) const;

private:
    class Channel;

    std::shared_ptr<Mix_Chunk> Decoded(const Engine::AudioClip& clip);

    bool open_ = false;
    // The voice that last took each of the mixer's channels.
    std::vector<const Channel*> owners_;
    std::map<std::weak_ptr<const Engine::AudioClipData>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> chunks_;
};

}  // namespace Platform
