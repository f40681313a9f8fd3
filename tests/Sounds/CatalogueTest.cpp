// Holds the baked sounds against the catalogues that the client asks for them by.

#include <algorithm>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "Audio/SoundLists.h"
#include "Baker/Core/Files.h"
#include "Baker/Core/Zip.h"
#include "Baker/Sound/Signal.h"

namespace {

using namespace Baker::Sound;
using namespace Zd::Audio;
namespace fs = std::filesystem;

// Members read as loose files from assets/resources, under their list's folder. Every other member
// is read from a bundle of its own.
const std::set<std::string> builtIn = {"bgm001",    "bgm005",    "BGM999",    "se001",     "se002",
                                       "se003",     "se006",     "se009",     "se010",     "se068",
                                       "SE999",     "Jingle999", "pibbo_001", "pibbo_003", "pibbo_006",
                                       "pibbo_010", "pibbo_012", "pibbo_151", "Voice999"};
// Members held to a smooth join of end and start. The others must start and end near silence and
// stay short.
const std::set<std::string> loops = {"bgm001", "bgm002", "bgm003", "bgm004", "bgm005",
                                     "bgm007", "BGM999", "se032",  "se034"};

// Takes the 16-bit samples that follow the "data" tag and its four-byte size, hence the 8, and
// scales them to -1 up to just under 1. With the tag at byte 36 of a 48-byte file, (48 - 36 - 8) /
// 2 gives 2 samples, copied from byte 44. The data must be the last chunk.
Samples Decode(const std::string& wav) {
    std::vector<std::int16_t> pcm((wav.size() - wav.find("data") - 8) / 2);
    std::memcpy(pcm.data(), wav.data() + wav.size() - 2 * pcm.size(), 2 * pcm.size());
    Samples samples;
    for (const std::int16_t value : pcm) samples.push_back(static_cast<float>(value) / 32768);
    return samples;
}

// Finds the assets beside the folder of the running program: /x/bin/test reads /x/assets. Built-in
// se001 of folder SE is sounds/SE/se001.wav, while a bundled member has no folder in its path. A
// missing file or index entry throws, which CheckEvery catches.
Samples Load(const std::string& folder, const std::string& member) {
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    const bool isLocal = builtIn.contains(member);
    const std::string name = isLocal ? folder + "/" + member : member;
    const auto read = [&](const std::string& path) {
        return isLocal ? Baker::ReadFile(assets / "resources" / path)
                       : Baker::Unzip(Baker::ReadFile(assets / "bundles" / member)).at(path);
    };
    Samples samples = Decode(read("sounds/" + name + ".wav"));
    const double seconds = nlohmann::json::parse(read("index.json")).at("sounds").at(name).at("seconds");
    EXPECT_EQ(SampleCount(seconds), samples.size());
    return samples;
}

// The step from the last sample to the first must be like those just before it, and the sound must not die away there.
void ExpectJoins(const Samples& samples) {
    const auto end = std::span(samples).last(SampleCount(0.005));
    float steepest = 0;
    for (std::size_t i = 1; i < end.size(); ++i) steepest = std::max(steepest, std::abs(end[i] - end[i - 1]));
    // If the steepest step in the last 5 ms is 0.02, the jump back to the start may be at most
    // 0.03.
    EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * steepest);
    EXPECT_GT(Loudness(std::span(samples).last(SampleCount(0.05))), 0.003f);
}

void ExpectClean(const std::string& member, const Samples& samples) {
    // Leaves only this function, so CheckEvery goes on to the next member.
    ASSERT_GT(Loudness(samples), 0.04f);
    // The peak on either side of zero: samples from -0.97 to 0.5 give 0.97 and fail.
    EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.95f);
    if (loops.contains(member)) return ExpectJoins(samples);
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f);
    EXPECT_LT(samples.size(), SampleCount(member == "bgm006" ? 3 : 4));
}

template <class List>
void CheckEvery(const std::string& folder, std::set<Samples>& heard) {
    for (const List member : Runtime::MembersOf<List>()) {
        if (member == List::None) continue;
        const std::string name = Runtime::NameOf(member);
        SCOPED_TRACE(name);
        Samples samples;
        EXPECT_NO_THROW(samples = Load(folder, name));
        ExpectClean(name, samples);
        EXPECT_TRUE(heard.insert(samples).second) << "sounds just like another member";
    }
}

TEST(SoundCatalogue, EveryMemberIsBakedWhereTheClientLooksAndIsClean) {
    std::set<Samples> heard;
    CheckEvery<BGMList>("BGM", heard);
    CheckEvery<SEList>("SE", heard);
    CheckEvery<JingleList>("Jingle", heard);
    CheckEvery<VoiceList>("Voice", heard);
    // Counts distinct sounds, so it changes when a member is added or lost, and also when two
    // sound alike.
    EXPECT_EQ(heard.size(), 406u);
}

}  // namespace
