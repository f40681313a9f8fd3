#pragma once

// Notes played by instruments: what music, effects and jingles are made of.

#include <vector>

#include "Baker/Sound/Signal.h"

namespace Baker::Sound {

// A pitch that slides evenly from one semitone to another.
struct Glide {
    float from = 60;
    float to = 60;
};

// Times are seconds. The noise wave is filtered round the note's pitch.
struct Instrument {
    Wave wave = Wave::Square;
    float gain = 1;
    float attack = 0.003f;
    float decay = 0.2f;  // the time constant of the fall to `sustain`
    float sustain = 0;
    float release = 0.03f;
    float vibrato = 0;  // semitones
    float vibratoRate = 6;
    float echo = 0;  // strength of the first repeat
    float echoDelay = 0.15f;
    Glide hit;  // the pitch of a drum stroke
};

struct Note {
    double start = 0;
    double length = 0;
    Glide pitch;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Tune {
    std::vector<Track> tracks;
    double length = 0;
    bool loops = false;
};

// What rings on after a loop's end is heard over its start, so the two join as if it had been played twice.
Samples Play(const Tune& tune);

}  // namespace Baker::Sound
