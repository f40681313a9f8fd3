#pragma once

// What makes audio sources heard. It is provided from outside; without one the game is silent and otherwise the same.

#include <memory>

#include "Engine/Assets/Asset.h"

namespace Engine {

class AudioOutput {
public:
    // One sounding clip. It falls silent at its end, or when this is destroyed.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void SetVolume(float volume) = 0;
        virtual void SetPaused(bool paused) = 0;
    };

    virtual ~AudioOutput() = default;

    // Null if the clip cannot be sounded now. The output outlives its voices.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, bool loop, float volume) = 0;
};

}  // namespace Engine
