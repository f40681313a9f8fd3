#pragma once

// Loads the clips of the sound catalogues, built in or from their bundles, and keeps them until the services stop.

#include "Audio/SoundLists.h"
#include "Common/Prelude.h"

namespace Zd::Audio::AudioCommon {

// At once for a clip that is built in or kept. Empty for `None`, and for a clip that cannot be had.
Task<AudioClip> Load(BGMList member);
Task<AudioClip> Load(SEList member);
Task<AudioClip> Load(JingleList member);
Task<AudioClip> Load(VoiceList member);

void CacheReset();

// The clips that a scene wants at hand before it starts.
struct Clips {
    std::vector<BGMList> bgms;
    std::vector<JingleList> jingles;
    std::vector<SEList> ses;
    std::vector<VoiceList> voices;
};

// Loads the four lists side by side, each in its order, and goes on without a clip that cannot be had.
Task<> Preload(Clips clips);

}  // namespace Zd::Audio::AudioCommon
