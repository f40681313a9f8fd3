#pragma once

// A score file: instruments and moods, and the clips that are made with them. docs/sound.md describes the notation.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Baker/Sound/Speech.h"
#include "Baker/Sound/Tune.h"

namespace Baker::Sound {

struct Clip {
    std::string name;
    std::string folder;  // its place among the built-in sounds
    bool builtIn = false;
    float decibels = 0;
    std::variant<Tune, Speech> content;

    Samples Render() const;
};

// The clips of `score`, which may use the instruments defined in `instruments`. A mistake throws ScoreError, naming
// the entry and its line.
std::vector<Clip> ReadScore(std::string_view score, std::string_view instruments = {});

}  // namespace Baker::Sound
