/*
 * Runs scene changes through Manager on empty scenes and checks which base and additive scene
 * remain. Each test begins with Home loaded. A change is started with Forget, which does not wait
 * for it, and moves on only as frames are stepped; leaving out the steps makes requests overlap.
 */
#include "Service/Manager/Scenes.h"
#include "Support/EngineTest.h"

namespace Zd {
namespace {

Task<> Fail() {
    // Puts the throw in a later frame, when the switch is already under way.
    co_await NextFrame();
    throw Error("broken");
}

Task<> Hang() {
    co_await Never();
}

struct SceneServiceTest : Testing::EngineTest {
    SceneServiceTest() {
        for (const Scene scene : MembersOf<Scene>()) Define(NameOf(scene), "<Scene/>");
        SceneService::StartUp();
        Finish(Manager::LoadScene(Scene::Home));
    }

    static void Finish(Task<> task) {
        Forget(std::move(task));
        Step(5);
    }
};

TEST_F(SceneServiceTest, AdditiveScenesStackAndASecondRequestIsLost) {
    // Not stepped, so the request for Title arrives while this one runs and is dropped: Home stays
    // the base.
    Forget(Manager::LoadSceneAdditive(Scene::Gacha));
    Finish(Manager::LoadScene(Scene::Title));
    Finish(Manager::LoadSceneAdditive(Scene::GachaDirection));
    Finish(Manager::UnloadScene());
    EXPECT_EQ(Manager::currentScene(), Scene::Home);
    EXPECT_EQ(Manager::currentSceneAdditive(), Scene::Gacha);

    Finish(Manager::UnloadAndLoadSceneAdditive(Scene::Otomo));
    EXPECT_TRUE(World::FindScene("Otomo") && !World::FindScene("Gacha"));
    EXPECT_TRUE(Manager::isSceneAdditive()) << "The swap's unload ends before its load starts.";
    Finish(Manager::UnloadAndLoadScene(Scene::Title));
    // SplashDummy stands for "no additive scene" here.
    EXPECT_EQ(Manager::currentSceneAdditive(), Scene::SplashDummy);
}

TEST_F(SceneServiceTest, AFailedSwitchLetsGoAndAHungOneCannotStopARestart) {
    Finish(Manager::LoadScene(Scene::Title, Fail));
    EXPECT_EQ(failures.Take().size(), 1U);
    EXPECT_FALSE(SceneService::isRunning());

    Finish(Manager::LoadSceneAdditive(Scene::Cosplay));
    Finish(Manager::UnloadAndLoadSceneAdditive(Scene::Otomo, Fail));
    EXPECT_EQ(failures.Take().size(), 1U);
    // The swap had already unloaded Cosplay when Fail threw, so no additive scene is left.
    EXPECT_EQ(Manager::currentSceneAdditive(), Scene::SplashDummy);
    EXPECT_FALSE(Manager::isSceneAdditive());

    Finish(Manager::LoadScene(Scene::UserRegist, Hang));
    Finish(Manager::Restart());
    EXPECT_EQ(World::ActiveScene()->name, "SplashDummy");
}

}  // namespace
}  // namespace Zd
