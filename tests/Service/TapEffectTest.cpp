/*
 * Taps through real input and counts the particle effects that play under the tap effect manager's
 * object. The fixture loads Home before it starts the effect and touch managers, since whether a
 * tap shows anything depends on the scene.
 */
#include "Engine/Graphics/ParticleSystem.h"
#include "Service/Manager/Scenes.h"
#include "Service/Touch/TapEffectManager.h"
#include "Service/Touch/TouchManager.h"
#include "Support/WidgetTest.h"

namespace Zd {
namespace {

struct TapEffectTest : Testing::WidgetTest {
    TapEffectTest() {
        for (const Scene scene : MembersOf<Scene>()) Define(NameOf(scene), "<Scene/>");
        SceneService::StartUp();
        LoadScene(Scene::Home);
        TapEffectManager::instance()->Init();
        TouchManager::instance()->Init();
    }

    static void LoadScene(Scene scene) {
        Forget(Manager::LoadScene(scene));
        Step(5);
    }

    // How many effects of each kind play: stars, then rings.
    static std::pair<int, int> Playing() {
        std::pair<int, int> playing;
        for (const auto& effect :
             TapEffectManager::instance()->GetObject()->FindComponentsInChildren<ParticleSystem>()) {
            // Whatever is not named "tapEffect" counts as a ring, so this fits only while no other
            // pool hangs under the manager.
            if (effect->IsPlaying()) ++(effect->GetObject()->name == "tapEffect" ? playing.first : playing.second);
        }
        return playing;
    }
};

TEST_F(TapEffectTest, ATouchLeavesStarsAndARingExceptInTheRunsAndTheirPreparation) {
    TapAt({100, 200});
    EXPECT_EQ(Playing(), std::pair(1, 1));
    for (const Scene run : {Scene::Main, Scene::Tutorial, Scene::MainPrepare, Scene::TutorialPrepare}) {
        LoadScene(run);
        // Gives the effects of an earlier tap time to end, so that any still playing would come
        // from the tap below.
        Step(60);
        TapAt({100, 200});
        EXPECT_EQ(Playing(), std::pair(0, 0)) << NameOf(run);
    }
    // Started but not stepped here; the only frames it gets are those that TapAt needs to work off
    // its input.
    Forget(Manager::LoadScene(Scene::Home));
    TapAt({100, 200});
    EXPECT_EQ(Playing(), std::pair(1, 1)) << "The effect is back as soon as the next scene begins to load.";
}

TEST_F(TapEffectTest, APoolOfTenDropsTheEleventhEffect) {
    const ParticlePooler pool("spark", "TapEffect", TapEffectManager::instance()->GetObject());
    // No frame passes between the calls, so no effect can end and free its place for the eleventh.
    for (int i = 0; i < 11; ++i) pool.Play({0, 0});
    int playing = 0;
    for (const auto& effect : TapEffectManager::instance()->GetObject()->FindComponentsInChildren<ParticleSystem>()) {
        // The manager's own effects are under the same object, hence the check of the name.
        playing += effect->GetObject()->name == "spark" && effect->IsPlaying() ? 1 : 0;
    }
    EXPECT_EQ(playing, 10);
}

}  // namespace
}  // namespace Zd
