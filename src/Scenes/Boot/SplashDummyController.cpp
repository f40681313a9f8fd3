// The restart scene: it stops the services, unwinds whatever still waits, and loads Splash.

#include "Service/Scene/Scene.h"
#include "Service/ServiceInitializer.h"

namespace Zd::Scenes {

class SplashDummyController : public Component {
    static constexpr int pauseFrames = 10;

    void Awake() override { ServiceInitializer::ShutDown(); }

    void Start() override {
        Scheduler::StopTasks();
        StartRoutine(LoadSplash());
    }

    static Routine LoadSplash() {
        co_await DelayFrames(pauseFrames);
        co_await World::LoadScene(NameOf(Scene::Splash));
    }
};

REGISTER_COMPONENT(SplashDummyController);

}  // namespace Zd::Scenes
