#pragma once

// Reads the pitches, chords and steps of a score (see docs/sound.md). Mistakes throw ScoreError.

#include <string>
#include <string_view>
#include <vector>

#include "Baker/Sound/Tune.h"

namespace Baker::Sound {

using Words = std::vector<std::string>;

constexpr int stepsPerBar = 8;

// The pieces between separators, without empty ones.
Words Split(std::string_view text, char separator);

float ReadPitch(std::string_view text);  // "f#4"
Glide ReadGlide(std::string_view text);  // "c4>g5", or a plain pitch

// The chords of a tune, one word a bar; "F,G" shares a bar.
class Harmony {
public:
    Harmony(Words bars, double barSeconds) : bars_(std::move(bars)), barSeconds_(barSeconds) {}

    double Length() const { return static_cast<double>(bars_.size()) * barSeconds_; }

    // The root (1), third (3), fifth (5) or octave (8) of the chord at `time`, with the root at or above `floor`.
    float PitchOf(char degree, double time, float floor) const;

private:
    Words bars_;
    double barSeconds_;
};

// What one instrument plays, as written.
struct Part {
    Instrument instrument;
    int division = 1;  // how many of its steps fill one of the tune's
    Words steps;       // without bar lines

    void Append(const Words& words);
};

// In a loop, a part shorter than the tune repeats.
Tune Arrange(const std::vector<Part>& parts, const Words& chords, double stepSeconds, bool loops);

}  // namespace Baker::Sound
