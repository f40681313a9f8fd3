#pragma once

// Pibo's voice: syllables sung through the resonances of a very small mouth.

#include <string>
#include <string_view>
#include <vector>

#include "Baker/Sound/Signal.h"

namespace Baker::Sound {

struct Mood {
    std::vector<float> contour;  // pitches, spread evenly over the phrase
    float pace = 0.11f;          // seconds a syllable
    float vibrato = 0.15f;       // semitones
    float breath = 0.03f;
    float mouth = 1.25f;  // scales an adult's resonances: higher is smaller and brighter
};

struct Speech {
    Mood mood;
    // Romanised kana such as "pi" or "sho", or "n". Each "~" after one lengthens it, and "_" is a catch of breath.
    std::vector<std::string> syllables;
};

// Throws ScoreError for a syllable that cannot be said.
Samples Play(const Speech& speech);

// Two to four syllables of nonsense, always the same for one seed.
std::vector<std::string> Babble(std::string_view seed);

}  // namespace Baker::Sound
