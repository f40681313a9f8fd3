// The scene SampleScene: the least that a scene of the game consists of, and the life of a run's records.

#include "Common/InitializerTask.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"
#include "Scenes/SceneBase.h"
#include "Service/ServiceInitializer.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Debug {

class SampleSceneInitializer : public InitializerTask {
    Task<> Initialize() override {
        ServiceInitializer::StartUp();
        // The wait also ends once this component is no longer alive, so a scene that closes early
        // does not leave the task waiting for services that may never run.
        co_await WaitUntil([this] { return !IsAlive() || ServiceInitializer::isRunning(); });
    }
};

class SampleSceneController : public Scenes::SceneBase {
    Bound<SampleSceneInitializer> initializer{this, "initializer"};
    Bound<Object> ready{this, "ready"};

    void OnAwake() override { SetUp(Initialize()); }

    Routine Initialize() {
        // `ready` is activated only after the initializer has finished, so whatever hangs on it
        // cannot appear during the start-up.
        co_await initializer->OnInitializedAsync();
        ready->SetActive(true);
    }
};

class MainResultSample : public Component {
    Bound<ButtonOnClick> buttonMain{this, "buttonMain"};

    void Awake() override { Watch(buttonMain->onClick, Main); }

    static void Main() {
        Model::MainServerData::instance()->AppStart();
        // The result is destroyed right after it is set up, so each click asks for the instance
        // and initializes it anew.
        Model::MainResultData::instance()->Initialize();
        Model::MainResultData::Destroy();
    }
};

REGISTER_COMPONENT(SampleSceneInitializer);
REGISTER_COMPONENT(SampleSceneController);
REGISTER_COMPONENT(MainResultSample);

}  // namespace Zd::Debug
