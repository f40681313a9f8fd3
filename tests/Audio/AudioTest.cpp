#include "Corvane/Audio/AudioService.h"
#include "Platform/Bundles/Bundles.h"
#include "Service/Manager/Audio.h"
#include "Support/EngineTest.h"

namespace Zd {
namespace {

using Corvane::Service::AudioService;
namespace Sound = Manager::Audio;

struct AudioTest : Testing::EngineTest {
    AudioTest() {
        AudioService::StartUp();
        Sound::VolumeBGM(10);
    }

    // "name volume" of each source that plays.
    static std::vector<std::string> Playing() {
        std::vector<std::string> playing;
        for (const auto& source : World::Root()->FindComponentsInChildren<AudioSource>()) {
            if (source->IsPlaying()) playing.push_back(Format("{0} {1:0.00}", source->clip->name, source->Volume()));
        }
        return playing;
    }

    // Never initialised, so every download fails.
    Provision<Platform::Bundles> bundles{std::make_unique<Platform::Bundles>("")};
};

TEST_F(AudioTest, ACrossfadeRunsAtTimeScaleZeroAndIgnoresOtherFades) {
    Sound::PlayBGM(BGMList::bgm001);
    Time::SetScale(0);
    Sound::CrossfadeBGM(BGMList::bgm005, 1);
    Sound::FadeOutBGM(0.1F);
    Step(30);
    EXPECT_THAT(Playing(), testing::ElementsAre("BGM/bgm001 0.25", "BGM/bgm005 0.25"));
    Sound::VolumeBGM(4);
    Step(40);
    EXPECT_THAT(Playing(), testing::ElementsAre("BGM/bgm005 0.20"));
}

TEST_F(AudioTest, StoppingEffectsEndsLoopsButNotThePoolOfSixteen) {
    for (int i = 0; i < 17; ++i) Sound::OneShotSE(SEList::se001);
    Sound::LoopSE(SEList::se002);
    EXPECT_TRUE(Sound::IsPlaySE(SEList::se002));
    Sound::StopSE();
    EXPECT_EQ(Playing().size(), 16U);
}

TEST_F(AudioTest, AClipThatNeverComesDoesNotCountAsPlaying) {
    Sound::PlayBGM(BGMList::bgm002);
    Step(2);
    EXPECT_FALSE(Sound::IsPlayBGM());
}

}  // namespace
}  // namespace Zd
