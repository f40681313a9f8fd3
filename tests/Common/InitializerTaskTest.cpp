/*
 * Starts preparing a component's sounds before the component has started, and expects the task to
 * finish without an error even though some clips cannot be had.
 */
#include "Common/InitializerTask.h"

#include "Platform/Bundles/Bundles.h"
#include "Support/EngineTest.h"

namespace Zd::Common {
namespace {

// bgm002 and se012 come from bundles, which cannot be had here.
class Sounds : public InitializerTaskAudio {
    // The missing clips come first and se001 comes twice, so neither a failed load nor a repeat
    // may stop the rest.
    AudioCommon::Clips ListClips() const override {
        return {.bgms = {BGMList::bgm002, BGMList::bgm001}, .ses = {SEList::se012, SEList::se001, SEList::se001}};
    }
};

struct InitializerTaskTest : Testing::EngineTest {
    Provision<Platform::Bundles> bundles{std::make_unique<Platform::Bundles>("")};
};

TEST_F(InitializerTaskTest, APreparationBeginsAfterTheStartAndGoesOnWithoutAClipThatCannotBeHad) {
    const Ref<Sounds> sounds = Object::Create("sounds")->AddComponent<Sounds>();
    const Task<> early = sounds->OnInitializedAsync();
    Step();
    EXPECT_FALSE(early.IsDone());
    Step(2);
    EXPECT_TRUE(early.IsDone());
    EXPECT_NO_THROW(early.Result());
    EXPECT_TRUE(sounds->OnInitializedAsync().IsDone()) << "A late caller hears of the end too.";
}

}  // namespace
}  // namespace Zd::Common
