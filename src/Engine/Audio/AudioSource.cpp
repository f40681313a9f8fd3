/*
 * Keeps a list of sounds with their end times on Time::Real() and gives each a voice where an
 * output is provided. Begin adds entries, SetPaused shifts their ends, and IsPlaying compares
 * times without asking a voice.
 */
#include "Engine/Audio/AudioSource.h"

#include <limits>

#include "Runtime/Provided.h"

namespace Engine {
namespace {

// The device lags behind the game's clock, so a sound that has ended keeps its voice this much longer.
constexpr double lingerSeconds = 0.5;

}  // namespace

void AudioSource::Play() {
    // The old clip goes even if Begin then refuses the new one.
    std::erase_if(sounds_, [](const Sound& sound) { return !sound.oneShot; });
    Begin(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    Begin(shot, true, volumeScale);
}

void AudioSource::Begin(const AudioClip& sound, bool oneShot, float volumeScale) {
    if (!sound || !IsActiveAndEnabled()) return;
    // A sound paused before its end is measured at the moment of the pause, so it outlasts a pause
    // of whatever length.
    std::erase_if(sounds_,
                  [](const Sound& old) { return old.endsAt + lingerSeconds < old.pausedAt.value_or(Time::Real()); });

    const bool looping = loop && !oneShot;
    const double endsAt = looping ? std::numeric_limits<double>::infinity() : Time::Real() + sound->seconds;
    auto voice = IsProvided<AudioOutput>() ? Provided<AudioOutput>().Play(sound, looping, Level(volumeScale)) : nullptr;
    sounds_.push_back({oneShot, volumeScale, endsAt, std::nullopt, std::move(voice)});
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(sounds_,
                               [](const Sound& sound) { return !sound.pausedAt && Time::Real() < sound.endsAt; });
}

void AudioSource::SetPaused(bool paused) {
    for (Sound& sound : sounds_) {
        // The end moves by the time spent paused: an end at 10, paused at 4 and resumed at 7,
        // becomes 13. Pausing twice counts no time twice, because pausedAt restarts from now.
        if (sound.pausedAt) sound.endsAt += Time::Real() - *sound.pausedAt;
        sound.pausedAt = paused ? std::optional(Time::Real()) : std::nullopt;
        if (sound.voice) sound.voice->SetPaused(paused);
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    for (const Sound& sound : sounds_) {
        if (sound.voice) sound.voice->SetVolume(Level(sound.volumeScale));
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // volume_ itself is unchanged; this only hands the voices their new Level.
    SetVolume(volume_);
}

}  // namespace Engine
