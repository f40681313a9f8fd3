/*
 * Checks when an AudioSource counts as playing, using a clip that has a length of one second, or
 * 60 steps.
 */
#include "Engine/Audio/AudioSource.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;

class AudioSourceTest : public Testing::EngineTest {
protected:
    Ref<AudioSource> source = Object::Create("audio")->AddComponent<AudioSource>();
    AudioClip second{std::make_shared<AudioClipData>(AudioClipData{.seconds = 1})};
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthLessPausesWhateverTheTimeScale) {
    Time::SetScale(0);
    source->PlayOneShot(second);
    Step(30);
    source->Pause();
    Step(100);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    // 30 steps before the pause and 29 after it make 59, so the sound is still on; the 100 paused
    // steps do not count.
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopLastsUntilItsObjectGoesInactive) {
    source->clip = second;
    source->loop = true;
    source->Play();
    Step(200);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
