// A second way in, which skips the logo and the title for a player who has an identity.

#include "Scenes/Title/Login.h"
#include "Service/Manager.h"
#include "Service/ServiceInitializer.h"

namespace Zd::Scenes {

class AppInitializeController : public Component {
    void Start() override { StartRoutine(Run()); }

    static Routine Run() {
        if (Login::IsNewUser()) co_return co_await World::LoadScene(NameOf(Scene::SplashDummy));
        co_await ServiceInitializer::Restart();
        Manager::RebootIfFails(LogIn());
    }

    static Task<> LogIn() {
        co_await Login::FetchMasters();
        co_await Login::StartSession();
        co_await Login::LoadAssetCatalogue();
        Login::EnterGame();
    }
};

REGISTER_COMPONENT(AppInitializeController);

}  // namespace Zd::Scenes
