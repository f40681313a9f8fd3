/*
 * Picks SDL's audio driver through the environment, to try the mixer once without a device and
 * once with one that writes its samples to a file.
 */
#include "Platform/Sound/MixerOutput.h"

#include <thread>

#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

namespace {

using namespace Engine;

class MixerOutputTest : public Testing::EngineTest {
protected:
    // Tests that follow in the same process would inherit the variable.
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

    const AudioClip clip = Resources::GetSound("SE/se001");
};

TEST_F(MixerOutputTest, PlaysNothingWithoutADevice) {
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(Platform::MixerOutput().Play(clip, false, 1), nullptr);
}

TEST_F(MixerOutputTest, AClipReachesTheDevice) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path samples = folder / "samples";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", samples.c_str(), 1);
    Platform::MixerOutput output;
    const auto voice = output.Play(clip, true, 1);

    // Silence is zero bytes here, so the first other byte proves that the clip arrived. The loop
    // waits 1000 times 20 ms at most, about 20 seconds.
    const auto isHeard = [&] { return ReadFile(samples).find_first_not_of('\0') != std::string::npos; };
    for (int tries = 0; tries < 1000 && !isHeard(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(isHeard());
}

}  // namespace
