/*
 * Makes, filters, mixes and levels samples. An Oscillator adds up the harmonics of its wave into a
 * table of one cycle when it is built, and Next merely reads along that table. A BandPass must be
 * tuned before its Next is called, and both carry state from sample to sample. Level comes last,
 * on a finished clip, since it scales by the loudness measured over the whole of it.
 */
#include "Baker/Sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Baker::Sound {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
// Slightly under half the sample rate; a frequency above that half would be heard as a different,
// lower one.
constexpr float topFrequency = 0.45f * sampleRate;
constexpr std::size_t mostHarmonics = 24;

float Harmonic(Wave wave, std::size_t number) {
    const auto n = static_cast<float>(number);
    switch (wave) {
        case Wave::Triangle: return std::sin(n * pi / 2) / (n * n);
        case Wave::Square: return number % 2 == 1 ? 1 / n : 0;
        case Wave::Pulse: return std::abs(std::sin(n * pi / 4)) / n;
        case Wave::Saw: return 0.7f / n;
        case Wave::Bell: return number == 1 || number == 2 || number == 4 || number == 7 ? 0.8f / n : 0;
        default: return number == 1 ? 1 : 0;
    }
}

float RoundOffPeak(float sample) {
    constexpr float knee = 0.7f, room = 0.22f;
    // Up to 0.7 a sample stays as it is, and beyond that it nears 0.92 without passing it: 1.0
    // becomes about 0.89.
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

float SecondsAt(std::size_t sample) {
    return static_cast<float>(sample) / sampleRate;
}

float Frequency(float pitch) {
    // Pitch 69 gives 440 Hz and 12 more double it. The cap leaves an oscillator built for this
    // frequency at least its first harmonic.
    return std::min(440 * std::exp2((pitch - 69) / 12), topFrequency);
}

float Wobble(float rate, float seconds) {
    return std::sin(2 * pi * rate * seconds);
}

Oscillator::Oscillator(Wave wave, float highestFrequency) {
    static const auto sine = [] {
        std::array<float, size> table{};
        for (std::size_t i = 0; i < size; ++i) table[i] = Wobble(1, static_cast<float>(i) / size);
        return table;
    }();
    // Leaves out harmonics that would pass topFrequency at the highest pitch to be played: at a
    // tenth of the sample rate, 4.5 is cut to 4.
    const auto harmonics = std::min(static_cast<std::size_t>(topFrequency / highestFrequency), mostHarmonics);
    for (std::size_t number = 1; number <= harmonics; ++number) {
        const float strength = Harmonic(wave, number);
        if (strength == 0) continue;
        // Harmonic n runs through the sine table n times as fast. The entry at `size` repeats the
        // first, so Next can read index + 1 without wrapping round.
        for (std::size_t i = 0; i <= size; ++i) cycle_[i] += strength * sine[i * number % size];
    }
}

float Oscillator::Next() {
    const auto index = static_cast<std::size_t>(position_);
    const float sample = cycle_[index] + (cycle_[index + 1] - cycle_[index]) * (position_ - static_cast<float>(index));
    position_ += step_;
    // One subtraction is enough as long as step_ is not above `size`.
    if (position_ >= size) position_ -= size;
    return sample;
}

void BandPass::Tune(float frequency, float sharpness) {
    // The tangent grows without limit towards half the sample rate, so the frequency must stay
    // below that.
    cutoff_ = std::tan(pi * frequency / sampleRate);
    damping_ = 1 / sharpness;
    scale_ = 1 / (1 + cutoff_ * (cutoff_ + damping_));
}

float BandPass::Next(float input) {
    // Uses the state left by the previous sample, so it must come before band_ and low_ change.
    // The damping in the result keeps the gain at the tuned frequency at 1, however sharp the
    // filter.
    const float band = scale_ * (band_ + cutoff_ * (input - low_));
    band_ = 2 * band - band_;
    low_ += 2 * cutoff_ * band;
    return band * damping_;
}

void MixInto(Samples& mix, std::span<const float> clip, std::size_t start, float gain) {
    // The mix grows when needed and never shrinks. `clip` must not point into `mix`, as resizing
    // may move the samples.
    mix.resize(std::max(mix.size(), start + clip.size()));
    for (std::size_t i = 0; i < clip.size(); ++i) mix[start + i] += gain * clip[i];
}

float Loudness(std::span<const float> samples) {
    const std::size_t window = SampleCount(0.05);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Taking off the sample that leaves the window keeps `energy` the sum of squares over the
        // last 0.05 s, without adding up each window anew.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // A clip shorter than the window is still divided by the full window, so it counts as quieter.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Level(Samples& samples, float decibels) {
    const float loudness = Loudness(samples);
    // Silence stays as it is; the gain below would divide by 0.
    if (loudness == 0) return;
    // -20 decibels stand for 0.1, so a loudness of 0.05 gets a gain of 2.
    const float gain = std::pow(10.0f, decibels / 20) / loudness;
    for (float& sample : samples) sample = RoundOffPeak(sample * gain);
}

}  // namespace Baker::Sound
