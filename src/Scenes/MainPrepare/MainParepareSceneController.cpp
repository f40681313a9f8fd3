// The scene between Home and the run. It has no screen: the loading screen stays up while it fills the run's records.

#include "API/Player/AccountTable.h"
#include "Common/AppParmanentData.h"
#include "Common/InitializerTask.h"
#include "Scenes/Main/RunPreparation.h"
#include "Service/Manager.h"

namespace Zd::Scenes::MainPrepare {

// Adapts the run's preparation to the initializer interface, so the controller below can await it
// like the audio.
class MainPrepareInitializer : public InitializerTask {
    Task<> Initialize() override { return Main::RunPreparation::Prepare(); }
};

// Supplies only the list of clips, in four groups: music, jingles, effects and voices. A sound
// that is added to the run needs its entry in the matching group.
class MainAudioInitializer : public InitializerTaskAudio {
    AudioCommon::Clips ListClips() const override {
        return {{BGMList::bgm004, BGMList::bgm006, BGMList::bgm007}, Jingles(), Effects(), Voices()};
    }

    static std::vector<JingleList> Jingles() {
        using enum JingleList;
        return {jingle003, jingle004, jingle005, jingle006, jingle007};
    }

    static std::vector<SEList> Effects() {
        using enum SEList;
        return {se001, se002, se003, se006, se009, se014, se015, se016, se017, se018, se019, se020,
                se024, se025, se030, se031, se032, se033, se034, se037, se038, se039, se042, se043};
    }

    static std::vector<VoiceList> Voices() {
        using enum VoiceList;
        return {pibbo_155, pibbo_184, pibbo_219, pibbo_222, pibbo_223, pibbo_225, pibbo_226, pibbo_229,
                pibbo_230, pibbo_232, pibbo_244, pibbo_245, pibbo_246, pibbo_247, pibbo_248, pibbo_249,
                pibbo_250, pibbo_251, pibbo_252, pibbo_255, pibbo_256, pibbo_257, pibbo_258, pibbo_261,
                pibbo_265, pibbo_266, pibbo_268, pibbo_269, pibbo_270, pibbo_279, pibbo_281, pibbo_284,
                pibbo_285, pibbo_286, pibbo_288, pibbo_289, pibbo_290, pibbo_291, pibbo_292};
    }
};

// Waits for both initializers, notes the player's balances and moves on to Main.
class MainParepareSceneController : public Component {
    Bound<MainPrepareInitializer> initializer{this, "initializer"};
    Bound<MainAudioInitializer> mainAudio{this, "mainAudio"};

    // The whole chain runs under RebootIfFails. An exception from a missing asset or a failed
    // request skips the rest of MainStart, so Main is not loaded with half-filled records.
    void Start() override { Manager::RebootIfFails(MainStart()); }

    Task<> MainStart() {
        // The records are awaited before the audio, so a failure in them ends the chain before the
        // audio is waited for.
        co_await initializer->OnInitializedAsync();
        co_await mainAudio->OnInitializedAsync();

        // Home counts up from these when the player is back.
        const auto user = APIData::userHolder.GetLoginUser();
        // These must be copied before Main is loaded, while the user's row still holds the
        // balances from before the run.
        AppParmanentData::ballBeforeAfter = user->ball;
        AppParmanentData::medalBeforeAfter = user->medal;
        // The scene change is started without being awaited, so MainStart can end while Main
        // loads.
        Forget(Manager::LoadScene(Scene::Main));
    }
};

REGISTER_COMPONENT(MainPrepareInitializer);
REGISTER_COMPONENT(MainAudioInitializer);
REGISTER_COMPONENT(MainParepareSceneController);

}  // namespace Zd::Scenes::MainPrepare
