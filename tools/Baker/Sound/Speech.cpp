/*
 * Turns written syllables into sung sound. All of them are read before any is played, because the
 * pitch contour is stretched over the whole phrase, whose length must be known first. Play then
 * moves one running time through the phrase, mixing in a hiss for the consonant and the vowel
 * after it. One Speaker makes both, so its throat, noise and mouth filters carry their state from
 * syllable to syllable.
 */
#include "Baker/Sound/Speech.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Baker/Sound/ScoreError.h"

namespace Baker::Sound {
namespace {

using Formants = std::array<float, 3>;

// An adult's resonances in hertz.
const std::map<char, Formants> vowels = {
    {'a', {850, 1300, 2800}}, {'i', {320, 2500, 3200}}, {'u', {360, 1300, 2500}},
    {'e', {520, 2100, 2800}}, {'o', {520, 880, 2700}},  {'n', {260, 1100, 2400}},
};

// A consonant is a hiss before the vowel, and the shape that the mouth opens from.
struct Consonant {
    float hissSeconds;
    float hissFrequency;
    char opensFrom;
};

const std::map<std::string, Consonant, std::less<>> consonants = {
    {"p", {0.015f, 1000, 'o'}}, {"b", {0.006f, 700, 'o'}},   {"t", {0.018f, 4500, 'e'}},  {"d", {0.008f, 3500, 'e'}},
    {"k", {0.025f, 2400, 'e'}}, {"g", {0.010f, 2000, 'e'}},  {"s", {0.055f, 7500, 'u'}},  {"z", {0.030f, 6500, 'u'}},
    {"sh", {0.06f, 4500, 'i'}}, {"ch", {0.035f, 4800, 'i'}}, {"ts", {0.035f, 7000, 'u'}}, {"j", {0.025f, 4000, 'i'}},
    {"h", {0.040f, 1700, 'a'}}, {"f", {0.040f, 1300, 'u'}},  {"ky", {0.025f, 3200, 'i'}}, {"py", {0.015f, 1400, 'i'}},
    {"m", {0, 0, 'n'}},         {"n", {0, 0, 'n'}},          {"r", {0, 0, 'u'}},          {"y", {0, 0, 'i'}},
    {"w", {0, 0, 'o'}},
};

struct Syllable {
    Consonant consonant;
    char vowel;
    float seconds;
};

constexpr char pause = '_';

// Whatever follows the first "~" counts only by its length, one more pace for each character:
// "pi~~" at a pace of 0.11 lasts 0.33 seconds. The hiss is not part of this time but comes on top.
Syllable ReadSyllable(std::string_view text, float pace) {
    const std::string_view sound = text.substr(0, text.find('~'));
    const float seconds = pace * static_cast<float>(1 + text.size() - sound.size());
    if (sound == "_") return {{}, pause, seconds * 0.6f};
    if (!sound.empty() && vowels.contains(sound.back())) {
        const char vowel = sound.back();
        // A lone vowel opens from its own shape, so the mouth holds still, and it has no hiss.
        if (sound.size() == 1) return {{0, 0, vowel}, vowel, seconds};
        // All but the last letter must be a known consonant: "shi" splits into "sh" and "i".
        const auto consonant = consonants.find(sound.substr(0, sound.size() - 1));
        if (consonant != consonants.end()) return {consonant->second, vowel, seconds};
    }
    throw ScoreError("\"" + std::string(text) + "\" is no syllable");
}

// Fades both ends, and gives every vowel the same strength however its harmonics meet the resonances.
Samples Shaped(Samples samples, float decibels) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The lowest factor wins, so the fades may overlap in a short sound. Halfway through a 15
        // ms hiss they are about 0.63 and 0.21, and it never reaches full strength; that is why
        // the levelling has to follow the fades.
        samples[i] *= std::min({SecondsAt(i) / 0.012f, SecondsAt(samples.size() - 1 - i) / 0.035f, 1.0f});
    }
    Level(samples, decibels);
    return samples;
}

class Speaker {
public:
    Speaker(const Mood& mood, float phraseSeconds) : mood_(mood), phraseSeconds_(phraseSeconds) {}

    Samples Hiss(const Consonant& consonant) {
        Samples samples(SampleCount(consonant.hissSeconds));
        BandPass filter;
        filter.Tune(consonant.hissFrequency, 2);
        for (float& sample : samples) sample = filter.Next(noise_.Next());
        return Shaped(std::move(samples), -34);
    }

    Samples Vowel(const Syllable& syllable, float start) {
        Samples samples(SampleCount(syllable.seconds));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // This holds for the first sample too, so the throat and mouth are tuned to this
            // syllable before they give any sound.
            if (i % controlPeriod == 0) Articulate(syllable, start, SecondsAt(i));
            const float source = throat_.Next() + mood_.breath * noise_.Next();
            samples[i] =
                0.12f * source + mouth_[0].Next(source) + 1.4f * mouth_[1].Next(source) + mouth_[2].Next(source);
        }
        return Shaped(std::move(samples), syllable.vowel == 'n' ? -22 : -18);
    }

private:
    // The contour must hold at least one pitch. With 60, 64 and 62 in a phrase of 0.4 seconds, the
    // time 0.3 gives the place 1.5, halfway from 64 to 62, so 63. From the end of the phrase on,
    // the last pitch holds.
    float ContourAt(float time) const {
        const std::size_t last = mood_.contour.size() - 1;
        const float place = std::min(time / phraseSeconds_, 1.0f) * static_cast<float>(last);
        const auto index = static_cast<std::size_t>(place);
        return std::lerp(mood_.contour[index], mood_.contour[std::min(index + 1, last)], place - std::floor(place));
    }

    // Each syllable scoops up to its pitch while the mouth opens.
    void Articulate(const Syllable& syllable, float start, float time) {
        // The mouth takes 45 ms to open: the pitch starts 1.5 semitones low and is still 0.75 low
        // after 22.5 ms.
        const float opening = std::min(time / 0.045f, 1.0f);
        const float vibrato = mood_.vibrato * Wobble(8, start + time);
        throat_.Tune(Frequency(ContourAt(start + time) + vibrato - 1.5f * (1 - opening)));
        const Formants& from = vowels.at(syllable.consonant.opensFrom);
        const Formants& to = vowels.at(syllable.vowel);
        for (std::size_t i = 0; i < mouth_.size(); ++i) {
            mouth_[i].Tune(mood_.mouth * std::lerp(from[i], to[i], opening), 4 + 2 * static_cast<float>(i));
        }
    }

    // Only a reference, so the mood must outlive the speaker. It is also declared before the
    // throat, whose initialiser reads it.
    const Mood& mood_;
    float phraseSeconds_;
    // The highest pitch that Articulate can ask for, since the scoop only lowers it; the harmonics
    // are chosen to fit below the aliasing limit there.
    Oscillator throat_{Wave::Saw, Frequency(std::ranges::max(mood_.contour) + mood_.vibrato)};
    Noise noise_;
    std::array<BandPass, 3> mouth_;
};

}  // namespace

Samples Play(const Speech& speech) {
    std::vector<Syllable> syllables;
    float phraseSeconds = 0;
    for (const std::string& text : speech.syllables) {
        syllables.push_back(ReadSyllable(text, speech.mood.pace));
        phraseSeconds += syllables.back().consonant.hissSeconds + syllables.back().seconds;
    }

    Speaker speaker(speech.mood, phraseSeconds);
    Samples mix;
    float time = 0;
    for (const Syllable& syllable : syllables) {
        if (syllable.consonant.hissSeconds > 0) MixInto(mix, speaker.Hiss(syllable.consonant), SampleCount(time));
        time += syllable.consonant.hissSeconds;
        // A pause only moves the time on. Its mark has no entry among the vowels, so it must not
        // reach the speaker, and a pause at the end does not lengthen the mix.
        if (syllable.vowel != pause) MixInto(mix, speaker.Vowel(syllable, time), SampleCount(time));
        time += syllable.seconds;
    }
    return mix;
}

std::vector<std::string> Babble(std::string_view seed) {
    static constexpr std::array sounds = {"pi", "bo", "pu", "pa", "pe", "po", "ro", "ru",  "ri",  "mo",
                                          "fu", "wa", "ya", "ni", "mu", "ko", "ta", "chi", "kyu", "pyo"};
    // The standard fixes what seed_seq and minstd_rand produce but not what its distributions do,
    // so plain remainders keep the choice the same with every library.
    std::seed_seq sequence(seed.begin(), seed.end());
    std::minstd_rand random(sequence);
    // The remainder is 0 to 2, so there is always a last syllable to lengthen below.
    std::vector<std::string> syllables(2 + random() % 3);
    for (std::string& syllable : syllables) syllable = sounds[random() % sounds.size()];
    syllables.back() += '~';
    return syllables;
}

}  // namespace Baker::Sound
