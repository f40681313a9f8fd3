/*
 * Plays music, effects, jingles and voices through the audio manager and checks the sources that
 * sound in the scene. The fixture starts the service and sets the music level; a test then gives
 * its orders, steps through the fades and compares names and volumes as text. Sixty steps make one
 * second here, so 30 steps are the middle of a one-second fade.
 */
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
        // At level 10 the music plays at 0.50, the full volume that the fades below are measured
        // against.
        Sound::VolumeBGM(10);
    }

    // "name volume" of each source that plays.
    static std::vector<std::string> Playing() {
        std::vector<std::string> playing;
        for (const auto& source : World::Root()->FindComponentsInChildren<AudioSource>()) {
            // The clip is read just for a source that plays, since an idle one may have none. Two
            // decimals keep rounding in the fades out of the comparison.
            if (source->IsPlaying()) playing.push_back(Format("{0} {1:0.00}", source->clip->name, source->Volume()));
        }
        return playing;
    }

    // Never initialised, so every download fails.
    Provision<Platform::Bundles> bundles{std::make_unique<Platform::Bundles>("")};
};

TEST_F(AudioTest, ACrossfadeRunsAtTimeScaleZeroAndIgnoresOtherFades) {
    Sound::PlayBGM(BGMList::bgm001);
    // Stops scaled time, so the fade has to run on unscaled time to get anywhere.
    Time::SetScale(0);
    Sound::CrossfadeBGM(BGMList::bgm005, 1);
    // Would silence the music within six steps if it were obeyed during the crossfade.
    Sound::FadeOutBGM(0.1F);
    Step(30);
    EXPECT_THAT(Playing(), testing::ElementsAre("BGM/bgm001 0.25", "BGM/bgm005 0.25"));
    // Changes the target in the middle of the fade: 4 / 10 * 0.50 = 0.20. With the next 40 steps,
    // 70 in all, the fade is over and the old track has stopped.
    Sound::VolumeBGM(4);
    Step(40);
    EXPECT_THAT(Playing(), testing::ElementsAre("BGM/bgm005 0.20"));
}

TEST_F(AudioTest, StoppingEffectsEndsLoopsButNotThePoolOfSixteen) {
    // One more than the pool holds, so at most sixteen can sound together. StopSE then ends the
    // loop and leaves those sixteen.
    for (int i = 0; i < 17; ++i) Sound::OneShotSE(SEList::se001);
    Sound::LoopSE(SEList::se002);
    EXPECT_TRUE(Sound::IsPlaySE(SEList::se002));
    Sound::StopSE();
    EXPECT_EQ(Playing().size(), 16U);
}

TEST_F(AudioTest, AClipThatNeverComesDoesNotCountAsPlaying) {
    // The download of this clip fails, so the request to play it must not be reported as music.
    Sound::PlayBGM(BGMList::bgm002);
    Step(2);
    EXPECT_FALSE(Sound::IsPlayBGM());
}

TEST_F(AudioTest, EachChannelHasItsOwnMaximumAndTheJinglesFollowTheEffects) {
    Sound::PlayBGM(BGMList::bgm001);
    Sound::PlaySE(SEList::se001);
    Sound::PlayJingle(JingleList::Jingle999);
    Sound::PlayVOICE(VoiceList::pibbo_001);
    using Levels = std::vector<std::string>;
    // Music and voice reach 0.50 at level 10, effects and jingles 1.00, and level 5 halves them.
    // Jingles have no volume call here and change with VolumeSE. At 0 the sources keep playing,
    // silently.
    for (const auto& [percent, levels] :
         {std::pair(10, Levels{"BGM/bgm001 0.50", "SE/se001 1.00", "Jingle/Jingle999 1.00", "Voice/pibbo_001 0.50"}),
          {5, {"BGM/bgm001 0.25", "SE/se001 0.50", "Jingle/Jingle999 0.50", "Voice/pibbo_001 0.25"}},
          {0, {"BGM/bgm001 0.00", "SE/se001 0.00", "Jingle/Jingle999 0.00", "Voice/pibbo_001 0.00"}}}) {
        Sound::VolumeBGM(percent);
        Sound::VolumeSE(percent);
        Sound::VolumeVOICE(percent);
        EXPECT_THAT(Playing(), testing::UnorderedElementsAreArray(levels)) << percent;
    }
}

TEST_F(AudioTest, MusicThatIsPlayedCutsAFadeShortAndAFadeInReplacesOne) {
    Sound::PlayBGM(BGMList::bgm001);
    Sound::CrossfadeBGM(BGMList::bgm005, 1);
    Step(30);
    // Comes halfway through the crossfade. Both of its tracks must go, and the new one must stand
    // at full volume, untouched by what was left of the fade.
    Sound::PlayBGM(BGMList::BGM999);
    Step(60);
    EXPECT_THAT(Playing(), testing::ElementsAre("BGM/BGM999 0.50"));

    Sound::FadeOutBGM(1);
    Step(30);
    // The fade-out is half done. Its track stops, and the new one is at 0.25 after 30 of its 60
    // steps.
    Sound::FadeInBGM(BGMList::bgm001, 1);
    Step(30);
    EXPECT_THAT(Playing(), testing::ElementsAre("BGM/bgm001 0.25"));
    Step(40);
    EXPECT_THAT(Playing(), testing::ElementsAre("BGM/bgm001 0.50"));
}

TEST_F(AudioTest, StoppingAnEffectByNameSparesTheOthersAndTheOneShots) {
    Sound::VolumeSE(10);
    Sound::LoopSE(SEList::se002);
    Sound::LoopSE(SEList::se003);
    Sound::PlaySE(SEList::se002);
    Sound::OneShotSE(SEList::se002);
    // Ends the loop and the plain play of se002. Its one-shot goes on sounding, but IsPlaySE does
    // not count one-shots and reports false.
    Sound::StopSE(SEList::se002);
    EXPECT_THAT(Playing(), testing::UnorderedElementsAre("SE/se002 1.00", "SE/se003 1.00"));
    EXPECT_FALSE(Sound::IsPlaySE(SEList::se002));
    EXPECT_TRUE(Sound::IsPlaySE(SEList::se003));
}

}  // namespace
}  // namespace Zd
