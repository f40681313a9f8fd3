/*
 * Reads a score entry by entry; the keyword decides whether an entry defines an instrument or a
 * mood or makes clips. ScoreReader keeps what it has read from one text to the next, so the shared
 * instruments are read before the score, and a definition must stand above its use. The readers
 * take the options they know out of the entry, and any left over is an error. Clips hold a tune or
 * speech as data until Clip::Render turns it into samples.
 */
#include "Baker/Sound/Score.h"

#include <fmt/format.h>

#include <algorithm>

#include "Baker/Sound/Entry.h"
#include "Baker/Sound/ScoreError.h"

namespace Baker::Sound {
namespace {

// Where the clips of a keyword go, and the loudness in decibels to which Level brings them before
// their own `level` is added.
struct Channel {
    std::string folder;
    float decibels;
};

// The game plays music and voices at half volume, so they are baked louder than the rest.
const std::map<std::string, Channel> channels = {
    {"music", {"BGM", -11}}, {"effect", {"SE", -17}}, {"jingle", {"Jingle", -15}}, {"voice", {"Voice", -11}}};

const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                           {"pulse", Wave::Pulse}, {"square", Wave::Square},     {"bell", Wave::Bell},
                                           {"noise", Wave::Noise}};

// The result refers into `known`, so it is valid only as long as the map keeps that entry.
template <class T>
const T& Find(const std::map<std::string, T>& known, const std::string& name, std::string_view what) {
    const auto found = known.find(name);
    if (found == known.end()) throw ScoreError(fmt::format("\"{}\" is no {}", name, what));
    return found->second;
}

Instrument ReadInstrument(Options& options) {
    Instrument it;
    // There is no fallback here, so an instrument has to name its wave.
    it.wave = Find(waves, options.Text("wave"), "wave");
    it.gain = options.Positive("gain", it.gain);
    it.attack = options.Positive("attack", it.attack);
    it.decay = options.Positive("decay", it.decay);
    // Unlike the options read with Positive, sustain, vibrato and echo may be 0. What is not given
    // keeps the default of a new Instrument.
    it.sustain = options.Number("sustain", it.sustain);
    it.release = options.Positive("release", it.release);
    it.vibrato = options.Number("vibrato", it.vibrato);
    it.vibratoRate = options.Positive("rate", it.vibratoRate);
    it.echo = options.Number("echo", it.echo);
    it.echoDelay = options.Positive("delay", it.echoDelay);
    // This pitch is what "x" plays, and its start is also the floor for the roots of chord tones.
    it.hit = ReadGlide(options.Text("pitch", "c4"));
    if (it.echo >= 1) throw ScoreError("echo must be below 1");
    return it;
}

Mood ReadMood(Options& options) {
    Mood mood;
    // A contour may have any number of pitches from one up, so it is not read as a glide, which
    // has just two ends.
    for (const std::string& pitch : Split(options.Text("contour"), '>')) mood.contour.push_back(ReadPitch(pitch));
    if (mood.contour.empty()) throw ScoreError("a mood needs a contour");
    mood.pace = options.Positive("pace", mood.pace);
    mood.vibrato = options.Number("vibrato", mood.vibrato);
    mood.breath = options.Number("breath", mood.breath);
    mood.mouth = options.Positive("mouth", mood.mouth);
    return mood;
}

class ScoreReader {
public:
    void Read(std::string_view text) {
        for (Entry& entry : ReadEntries(text)) {
            try {
                Read(entry);
                // This has to follow the reading, which is what removes the known options.
                entry.options.ExpectAllRead();
            } catch (const ScoreError& error) {
                // The line is that of the heading, even when the mistake is in the body below it.
                throw ScoreError(fmt::format("line {}, {}: {}", entry.line, entry.name, error.what()));
            }
        }
    }

    // Leaves the reader without its clips, so it is called last.
    std::vector<Clip> TakeClips() { return std::move(clips_); }

private:
    void Read(Entry& entry) {
        if (entry.keyword == "instrument") {
            // A later definition of the same name replaces the earlier one. Clips already read
            // keep theirs, as their tracks hold copies of the instrument.
            instruments_[entry.name] = ReadInstrument(entry.options);
        } else if (entry.keyword == "mood") {
            moods_[entry.name] = ReadMood(entry.options);
        } else if (entry.keyword == "babble") {
            ReadBabble(entry);
        } else {
            ReadClip(entry);
        }
    }

    void ReadClip(Entry& entry) {
        // Every keyword that Read does not handle itself ends up here, so this lookup also refuses
        // unknown ones.
        const Channel& channel = Find(channels, entry.keyword, "keyword");
        if (Has(entry.name)) throw ScoreError("the name is taken");
        // The level is relative to the channel: level=3 on an effect gives -17 + 3 = -14 decibels.
        Clip clip{entry.name,
                  channel.folder,
                  entry.options.Flag("builtin"),
                  channel.decibels + entry.options.Number("level", 0),
                  {}};
        if (entry.keyword == "voice") {
            clip.content = Speech{MoodOf(entry), Split(entry.options.Text("say"), '-')};
        } else {
            clip.content = ReadTune(entry);
        }
        clips_.push_back(std::move(clip));
    }

    // Gives nonsense to every voice of a numbered range that has no words yet.
    void ReadBabble(Entry& entry) {
        const Channel& channel = channels.at("voice");
        const Mood& mood = MoodOf(entry);
        // Positive refuses the fallback of 0, so both ends must be given. Both belong to the
        // range: the name v with from=7 and to=9 stands for v007, v008 and v009.
        const auto first = static_cast<int>(entry.options.Positive("from", 0));
        const auto last = static_cast<int>(entry.options.Positive("to", 0));
        for (int number = first; number <= last; ++number) {
            const std::string name = fmt::format("{}{:03}", entry.name, number);
            // A voice written above the babble keeps its words. One written below it under a name
            // from the range fails in ReadClip, because the name is taken by then.
            if (!Has(name))
                clips_.push_back({name, channel.folder, false, channel.decibels, Speech{mood, Babble(name)}});
        }
    }

    Tune ReadTune(Entry& entry) const {
        // A tempo counts quarter notes, and a step is an eighth.
        const float stepSeconds = entry.options.Positive("step", 30 / entry.options.Positive("tempo", 120));
        Words chords, labels;
        std::vector<Part> parts;
        for (const Words& line : entry.body) {
            // ReadEntries stores no empty lines, so there is always a first word.
            const Words steps(line.begin() + 1, line.end());
            if (line[0] == "chords") {
                chords.insert(chords.end(), steps.begin(), steps.end());
                continue;
            }
            // `labels` and `parts` run side by side. Lines with the same label continue one part,
            // whereas bass and bass*2 are two parts that sound together on the same instrument.
            const auto index = static_cast<std::size_t>(std::ranges::find(labels, line[0]) - labels.begin());
            if (index == labels.size()) {
                labels.push_back(line[0]);
                parts.push_back(StartPart(line[0]));
            }
            parts[index].Append(steps);
        }
        if (parts.empty()) throw ScoreError("nothing is played");
        return Arrange(parts, chords, stepSeconds, entry.options.Flag("loop"));
    }

    Part StartPart(const std::string& label) const {
        // The ending "*2" halves the steps, so that 16 of them fill a bar; it is cut off before
        // the instrument is looked up.
        const bool doubled = label.ends_with("*2");
        return {
            Find(instruments_, label.substr(0, label.size() - (doubled ? 2 : 0)), "instrument"), doubled ? 2 : 1, {}};
    }

    const Mood& MoodOf(Entry& entry) const { return Find(moods_, entry.options.Text("mood"), "mood"); }
    bool Has(const std::string& name) const { return std::ranges::find(clips_, name, &Clip::name) != clips_.end(); }

    std::map<std::string, Instrument> instruments_;
    std::map<std::string, Mood> moods_;
    std::vector<Clip> clips_;
};

}  // namespace

Samples Clip::Render() const {
    Samples samples = std::visit([](const auto& playable) { return Play(playable); }, content);
    // Levelling measures the finished samples, so it can only come after playing.
    Level(samples, decibels);
    return samples;
}

std::vector<Clip> ReadScore(std::string_view score, std::string_view instruments) {
    ScoreReader reader;
    // The instruments come first so that the score can use or replace them.
    reader.Read(instruments);
    reader.Read(score);
    return reader.TakeClips();
}

}  // namespace Baker::Sound
