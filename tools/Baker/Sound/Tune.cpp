/*
 * Renders each note by itself, with a fresh Tone and its own envelope, and adds it and its echoes
 * to one mix. The pitch is refreshed once in a control period, the envelope at every sample. A
 * looping tune is folded to its length only after all tracks are in, because any note may ring
 * past the end.
 */
#include "Baker/Sound/Tune.h"

#include <algorithm>
#include <cmath>

namespace Baker::Sound {
namespace {

// The raw sound of one note: the instrument's wave, or noise round the pitch.
class Tone {
public:
    // The oscillator is built for the top of the glide plus the vibrato, so that no pitch reached
    // on the way makes its harmonics alias.
    Tone(const Instrument& instrument, Glide pitch)
        : isNoise_(instrument.wave == Wave::Noise),
          oscillator_(instrument.wave, Frequency(std::max(pitch.from, pitch.to) + instrument.vibrato)) {}

    void SetPitch(float pitch) {
        if (isNoise_) {
            filter_.Tune(Frequency(pitch), 1.5f);
        } else {
            oscillator_.Tune(Frequency(pitch));
        }
    }

    float Next() { return isNoise_ ? 3 * filter_.Next(noise_.Next()) : oscillator_.Next(); }

private:
    bool isNoise_;
    Oscillator oscillator_;
    Noise noise_;
    BandPass filter_;
};

// The glide ends with the note's length, and the release holds the last pitch. At a vibrato rate
// of 6, the swell is complete after a third of a second, which is two turns.
float PitchAt(const Instrument& instrument, const Note& note, float time) {
    const float progress = std::min(time / static_cast<float>(note.length), 1.0f);
    const float swell = std::min(time * instrument.vibratoRate / 2, 1.0f);  // short notes stay in tune
    return std::lerp(note.pitch.from, note.pitch.to, progress) +
           swell * instrument.vibrato * Wobble(instrument.vibratoRate, time);
}

Samples PlayNote(const Instrument& instrument, const Note& note) {
    Samples samples(SampleCount(note.length + instrument.release));
    Tone tone(instrument, note.pitch);
    // Multiplying by this at every sample leaves 1/e, about 37%, of the peak after `decay`
    // seconds.
    const float fall = std::exp(-1 / (instrument.decay * sampleRate));
    float peak = 1 - instrument.sustain;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = SecondsAt(i);
        if (i % controlPeriod == 0) tone.SetPitch(PitchAt(instrument, note, time));
        const float rise = std::min(time / instrument.attack, 1.0f);
        const float fade = std::min(SecondsAt(samples.size() - 1 - i) / instrument.release, 1.0f);
        samples[i] = tone.Next() * rise * (instrument.sustain + peak) * fade;
        peak *= fall;
    }
    return samples;
}

void MixNote(Samples& mix, const Instrument& instrument, const Note& note) {
    constexpr float faintestEcho = 0.03f;
    const Samples samples = PlayNote(instrument, note);
    double start = note.start;
    // An echo of 0 plays the note once; 0.5 plays it six times, the last at 0.03125. The echo must
    // be below 1 for the loop to end.
    for (float strength = 1; strength > faintestEcho; strength *= instrument.echo) {
        MixInto(mix, samples, SampleCount(start), strength * instrument.gain);
        start += instrument.echoDelay;
    }
}

void WrapRound(Samples& mix, std::size_t length) {
    // The remainder lets a tail longer than the loop go round more than once. The resize also pads
    // a mix that is shorter than the loop with silence.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

}  // namespace

Samples Play(const Tune& tune) {
    Samples mix;
    for (const Track& track : tune.tracks) {
        for (const Note& note : track.notes) MixNote(mix, track.instrument, note);
    }
    if (tune.loops) WrapRound(mix, SampleCount(tune.length));
    return mix;
}

}  // namespace Baker::Sound
