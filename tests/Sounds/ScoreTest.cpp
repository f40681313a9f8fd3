/*
 * Feeds short scores as text through ReadScore and checks the notes, the rendered samples or the
 * error that comes out. TuneOf reads the first piece of a score against two fixed instruments: a
 * steady sine for exact pitches, and one with release and echo, whose sound outlasts its notes.
 */
#include "Baker/Sound/Score.h"

#include <gmock/gmock.h>

#include "Baker/Sound/ScoreError.h"

namespace Baker::Sound {
namespace {

using namespace testing;

constexpr auto instruments = "instrument a wave=sine sustain=1 pitch=g3\ninstrument ring wave=saw release=0.2 echo=0.4";

Tune TuneOf(const std::string& score) {
    return std::get<Tune>(ReadScore(score, instruments).at(0).content);
}

TEST(Score, NotesSoundAtTheirPitch) {
    const Samples samples = Play(TuneOf("effect e step=0.5\n  a a4 -"));
    int cycles = 0;
    // Counts upward zero crossings in the first second, which gives the frequency in hertz. One at
    // the very edge may be missed, hence the tolerance of 1.
    for (std::size_t i = 1; i < sampleRate; ++i) cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST(Score, APatternRepeatsAndFollowsTheChords) {
    const Tune tune = TuneOf("music m loop tempo=120\n  chords C F#m,Bb  # a comment\n  a 3 - . .");
    std::vector<float> pitches;
    for (const Note& note : tune.tracks.at(0).notes) pitches.push_back(note.pitch.from);
    // The 3 picks the chord's third: E (64) twice over C, then A (69) over F#m and D (62) over Bb,
    // which share the second bar. Four steps of 0.25 s make the pattern 1 s long, so it sounds
    // four times in 4 s, and "-" stretches each note to 0.5 s.
    EXPECT_THAT(pitches, ElementsAre(64, 64, 69, 62));
    EXPECT_EQ(tune.tracks[0].notes[1].start, 1);
    EXPECT_EQ(tune.tracks[0].notes[1].length, 0.5);
    EXPECT_EQ(tune.length, 4);
}

TEST(Score, ALoopSoundsLikeItsLastTimeRound) {
    const Samples loop = Play(TuneOf("music m loop step=0.5\n  ring c4 g4"));
    const Samples twice = Play(TuneOf("music m step=0.5\n  ring c4 g4 c4 g4"));
    ASSERT_EQ(loop.size(), SampleCount(1));
    // The second half of `twice` starts with the tails of the first, so the loop must carry its
    // own tails over to its start.
    for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], twice.at(loop.size() + i), 1e-4) << i;
}

TEST(Score, MistakesAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"\neffect e\n  a h4", "line 2, e: \"h4\" is no note"},
        {"effect e\n  harp c4", "\"harp\" is no instrument"},
        {"effect e lop\n  a c4", "\"lop\" is no option"},
        {"effect e step=0\n  a c4", "step must be above 0"},
        {"effect e\n  a 1", "no chord"},
        {"music m\n  a c4 c4 |", "a bar is too short"},
        {"music m loop\n  chords C\n  a 1 3 5", "does not fill the loop"},
        {"mood m contour=c4\nvoice v mood=m say=pi-xa", "\"xa\" is no syllable"},
    };
    for (const auto& mistake : cases) {
        // Reading and rendering are both inside, as a mistake may come to light in either.
        EXPECT_THAT([&] { ReadScore(mistake.first, instruments).at(0).Render(); },
                    ThrowsMessage<ScoreError>(HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace Baker::Sound
