#include "Debug/TestScenes/TestScenes.h"

#include "Common/Singleton.h"
#include "Debug/TestScenes/TestApiCommon.h"
#include "Debug/TestScenes/TestRequests.h"
#include "Platform/Preferences.h"
#include "Runtime/Provided.h"
#include "Scenes/Title/Login.h"
#include "Service/ServiceInitializer.h"

namespace Zd::Debug {

// Hides the device's preferences behind ones that are never saved, until the game ends. The test account's identity
// goes there, so that it cannot replace that of the developer's own player.
class ScratchPreferences : public Singleton<ScratchPreferences> {
    Provision<Platform::Preferences> preferences_;
};

class TestSceneController : public Component {
public:
    Routine Run(std::string name) {
        textName->SetText(name);
        if (TestApiCommon::IsConfigured()) ScratchPreferences::instance();
        // Out of the task that loaded the scene, which the restart would end.
        co_await NextFrame();
        co_await ServiceInitializer::Restart();
        try {
            co_await LogIn();
            const std::unique_ptr<APIBase> request = MakeTestRequest(name);
            if (!request) co_return co_await World::LoadScene(name);
            textState->SetText("おくっています");
            co_await request->Send();
            textState->SetText("おわりました");
        } catch (const std::exception&) {
            textState->SetText("しっぱいしました");
            throw;
        }
    }

private:
    static Task<> LogIn() {
        co_await Scenes::Login::FetchMasters();
        if (TestApiCommon::IsConfigured()) {
            co_await TestApiCommon::UserLogin();
        } else if (!Scenes::Login::IsNewUser()) {
            co_await Scenes::Login::StartSession();
        }
    }

    Bound<Text> textName{this, "textName"};
    Bound<Text> textState{this, "textState"};
};

REGISTER_COMPONENT(TestSceneController);

namespace {

Task<> Open(std::string name) {
    co_await World::LoadScene("TestScene");
    const auto controller = World::FindComponent<TestSceneController>();
    controller->StartRoutine(controller->Run(std::move(name)));
}

}  // namespace

std::vector<std::string> TestSceneNames() {
    std::vector<std::string> names = ApiTestSceneNames();
    names.insert(names.end(), {"SampleCounters", "SamplePlayer", "SampleScene"});
    return names;
}

void OpenTestScene(const std::string& name) {
    Forget(Open(name));
}

}  // namespace Zd::Debug
