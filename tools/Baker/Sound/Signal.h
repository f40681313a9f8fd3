#pragma once

// The building blocks that instruments and voices share: oscillators, a filter, mixing and levelling.

#include <array>
#include <cstddef>
#include <random>
#include <span>
#include <vector>

namespace Baker::Sound {

constexpr int sampleRate = 22050;

// Pitches and filters move once in this many samples: too fine to hear, and it keeps pow and tan out of inner loops.
constexpr std::size_t controlPeriod = 16;

using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
float SecondsAt(std::size_t sample);

// Pitches are semitones, with middle C (c4) at 60.
float Frequency(float pitch);

// A sine that makes `rate` turns a second.
float Wobble(float rate, float seconds);

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Bell, Noise };

// One cycle of a wave, built from only those harmonics that do not alias at `highestFrequency`.
class Oscillator {
public:
    Oscillator(Wave wave, float highestFrequency);

    void Tune(float frequency) { step_ = frequency * size / sampleRate; }
    float Next();

private:
    static constexpr std::size_t size = 256;

    std::array<float, size + 1> cycle_{};
    float position_ = 0;
    float step_ = 0;
};

// White noise that is the same in every bake.
class Noise {
public:
    float Next() {
        constexpr auto half = std::minstd_rand::max() / 2;
        return static_cast<float>(random_()) / static_cast<float>(half) - 1;
    }

private:
    std::minstd_rand random_;
};

// A band-pass filter with a gain of 1 at its centre, which stays stable while the centre moves.
class BandPass {
public:
    void Tune(float frequency, float sharpness);
    float Next(float input);

private:
    float cutoff_ = 0, damping_ = 0, scale_ = 0;
    float band_ = 0, low_ = 0;
};

// Adds `clip` to `mix` from the sample `start` on, lengthening the mix where needed.
void MixInto(Samples& mix, std::span<const float> clip, std::size_t start, float gain = 1);

// The root mean square of the loudest 50 ms.
float Loudness(std::span<const float> samples);

// Brings the loudness to `decibels` below full scale, and rounds off any peak that would then clip.
void Level(Samples& samples, float decibels);

}  // namespace Baker::Sound
