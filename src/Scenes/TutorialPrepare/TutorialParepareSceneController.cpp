// Resets the run's records for the tutorial. The loading screen stays up until the tutorial's run has started.

#include "Common/InitializerTask.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"
#include "Service/Manager.h"

namespace Zd::Scenes::TutorialPrepare {

class TutorialPrepareInitializer : public InitializerTask {
    Task<> Initialize() override {
        MainServerData::instance()->AppStart();
        // The tutorial's runner wears the built-in costume, whatever the last run's wore.
        MainServerData::instance()->cosplayAnimationInfo = nullptr;
        MainResultData::instance()->Initialize();
        co_await NextFrame();
        Manager::Audio::FadeOutBGM(1);
    }
};

class TutorialParepareSceneController : public Component {
    Bound<TutorialPrepareInitializer> initializer{this, "initializer"};

    void Awake() override { Manager::RebootIfFails(TutorialStart()); }

    Task<> TutorialStart() {
        co_await initializer->OnInitializedAsync();
        Forget(Manager::LoadScene(Scene::Tutorial));
    }
};

REGISTER_COMPONENT(TutorialPrepareInitializer);
REGISTER_COMPONENT(TutorialParepareSceneController);

}  // namespace Zd::Scenes::TutorialPrepare
