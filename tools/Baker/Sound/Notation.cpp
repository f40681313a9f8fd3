/*
 * Turns written steps and chords into tracks of timed notes. Arrange settles the length of the
 * tune and then has ArrangePart walk through the steps of each part, where ReadTone finds the
 * pitch of each tone and asks Harmony when it is a chord degree. Pitches count semitones, with c4
 * as 60 and a4 as 69. All steps must have been appended to a part before Arrange is called, since
 * lengths come from their number.
 */
#include "Baker/Sound/Notation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Baker/Sound/ScoreError.h"

namespace Baker::Sound {
namespace {

// Takes a letter, and a sharp or flat after it, off the front of `text`.
int TakeSemitone(std::string_view& text) {
    // The place of a letter in this string is its distance from c in semitones, with blanks for
    // the notes between: f is at 5, so "f#4" gives 6 and leaves "4" for the caller to check.
    constexpr std::string_view scale = "c d ef g a b";
    const std::size_t letter = text.empty() ? std::string::npos : scale.find(static_cast<char>(std::tolower(text[0])));
    if (letter == std::string::npos) throw ScoreError("\"" + std::string(text) + "\" is no note");
    const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

Glide ReadTone(const std::string& tone, const Instrument& instrument, const Harmony& harmony, double time) {
    if (tone == "x") return instrument.hit;
    if (tone.size() > 1) return ReadGlide(tone);
    // The instrument's own pitch is the floor for the root, which keeps chord tones in its
    // register.
    const float pitch = harmony.PitchOf(tone[0], time, instrument.hit.from);
    return {pitch, pitch};
}

Track ArrangePart(const Part& part, const Harmony& harmony, double stepSeconds, std::size_t stepCount) {
    Track track{part.instrument, {}};
    std::size_t firstHeld = 0;
    for (std::size_t i = 0; i < stepCount; ++i) {
        const std::string& step = part.steps[i % part.steps.size()];
        const double time = static_cast<double>(i) * stepSeconds;
        // Any step but "-" moves firstHeld to the end, so the notes before it stop growing; after
        // "." nothing is held. With steps of 0.25 s, "1+5 - . 1" gives two notes of 0.5 s, a rest,
        // and a note of 0.25 s at 0.75 s.
        if (step != "-") firstHeld = track.notes.size();
        if (step != "-" && step != ".") {
            for (const std::string& tone : Split(step, '+')) {
                // The length starts at 0 because the loop below adds this step as well. The chord
                // is looked up in the middle of the step, so that rounding at a bar line cannot
                // pick the neighbouring bar.
                track.notes.push_back({time, 0, ReadTone(tone, part.instrument, harmony, time + stepSeconds / 2)});
            }
        }
        for (Note& held : std::span(track.notes).subspan(firstHeld)) held.length += stepSeconds;
    }
    return track;
}

std::size_t StepsToFill(const Part& part, double length, double stepSeconds) {
    // Rounded, as the quotient of two doubles may fall just short of a whole number. In a loop of
    // 32 steps a part of 16 is played twice, while one of 12 throws.
    const auto count = static_cast<std::size_t>(std::lround(length / stepSeconds));
    if (count % part.steps.size() != 0) throw ScoreError("a part does not fill the loop evenly");
    return count;
}

}  // namespace

Words Split(std::string_view text, char separator) {
    Words words;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(separator));
        if (!word.empty()) words.emplace_back(word);
        // The last word has no separator behind it, hence the limit.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return words;
}

float ReadPitch(std::string_view text) {
    std::string_view octave = text;
    const int semitone = TakeSemitone(octave);
    if (octave.size() != 1 || !std::isdigit(octave[0])) throw ScoreError("\"" + std::string(text) + "\" is no note");
    // "f#4" is 12 * 5 + 6 = 66.
    return static_cast<float>(12 * (octave[0] - '0' + 1) + semitone);
}

Glide ReadGlide(std::string_view text) {
    const std::size_t arrow = text.find('>');
    return {ReadPitch(text.substr(0, arrow)), ReadPitch(arrow == std::string::npos ? text : text.substr(arrow + 1))};
}

float Harmony::PitchOf(char degree, double time, float floor) const {
    // Chords do not repeat along with the parts. Without any chords the length is 0, so every
    // chord tone throws, while plain notes and "x" still work.
    if (time >= Length()) throw ScoreError("a chord tone is played where there is no chord");
    const double place = time / barSeconds_;
    const Words chords = Split(bars_[static_cast<std::size_t>(place)], ',');
    // The fraction of the bar picks the chord: in "F,G" the second half gives 0.5 * 2 = 1, which
    // is G.
    const double share = (place - std::floor(place)) * static_cast<double>(chords.size());
    std::string_view chord = chords.at(static_cast<std::size_t>(share));
    const int semitone = TakeSemitone(chord);
    if (!chord.empty() && chord != "m") throw ScoreError("a chord is either major (C) or minor (Cm)");
    // Lifts the root by whole octaves to the first one not below the floor. For G (7) and a floor
    // of 60, 53 / 12 rounds up to 5, so the root is 7 + 60 = 67.
    const float root = static_cast<float>(semitone) + 12 * std::ceil((floor - static_cast<float>(semitone)) / 12);
    switch (degree) {
        case '1': return root;
        case '3': return root + (chord == "m" ? 3 : 4);
        case '5': return root + 7;
        case '8': return root + 12;
        default: throw ScoreError(std::string("\"") + degree + "\" is no chord tone");
    }
}

void Part::Append(const Words& words) {
    for (const std::string& word : words) {
        // A bar line is not stored but checked against all steps so far, also those of earlier
        // lines: their number must be a multiple of 8, or of 16 when the division is 2.
        if (word != "|") {
            steps.push_back(word);
        } else if (steps.size() % static_cast<std::size_t>(stepsPerBar * division) != 0) {
            throw ScoreError("a bar is too short or too long");
        }
    }
}

Tune Arrange(const std::vector<Part>& parts, const Words& chords, double stepSeconds, bool loops) {
    const Harmony harmony(chords, stepsPerBar * stepSeconds);
    Tune tune{.tracks = {}, .length = harmony.Length(), .loops = loops};
    // The longest part or the chords set the length, which must be known before any part can be
    // repeated to fill it. Empty parts are refused first, as the code below takes remainders by
    // their number of steps.
    for (const Part& part : parts) {
        if (part.steps.empty()) throw ScoreError("a part has no steps");
        tune.length = std::max(tune.length, static_cast<double>(part.steps.size()) * stepSeconds / part.division);
    }
    for (const Part& part : parts) {
        const double seconds = stepSeconds / part.division;
        const std::size_t count = loops ? StepsToFill(part, tune.length, seconds) : part.steps.size();
        tune.tracks.push_back(ArrangePart(part, harmony, seconds, count));
    }
    return tune;
}

}  // namespace Baker::Sound
