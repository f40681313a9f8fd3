/*
 * Switches two lasting menus on and off by listening to the scene service's streams. StartUp
 * creates both outside the scenes, and their Awake methods subscribe to the switches. The start of
 * a switch hides both lists; the events at its end decide which comes back. The navigation bar
 * returns when Home is the current scene, the header when a feature scene that has one lies on
 * top. Both menus look scenes up in featureScenes, so a new feature scene needs its entry there.
 */
#include "View/Menu/GlobalMenus.h"

#include "Engine/Graphics/Camera.h"
#include "Service/Manager.h"

namespace Zd::View {
namespace {

constexpr const char* menuLayouts[] = {"GlobalMenu", "SceneAdditiveMenu"};

// The scenes that open over Home. Each gives the navigation bar back when it closes.
constexpr struct FeatureScene {
    Scene scene;
    // When false, as for News, the scene opens without the header and the bar stays hidden as
    // well.
    bool hasHeader;
} featureScenes[] = {
    {Scene::Gacha, true},   {Scene::Option, true},   {Scene::News, false},   {Scene::Mission, true},
    {Scene::Ranking, true}, {Scene::Bargain, true},  {Scene::Cosplay, true}, {Scene::Otomo, true},
    {Scene::Present, true}, {Scene::Treasure, true}, {Scene::Friend, true},
};

// Gives null for a scene that is not in the table, such as GachaDirection.
const FeatureScene* FindFeature(Scene scene) {
    const auto* found = std::ranges::find(featureScenes, scene, &FeatureScene::scene);
    return found == std::end(featureScenes) ? nullptr : found;
}

// Both menus hide as soon as any of these tells of a switch.
std::vector<Stream<Scene>> SwitchStarts() {
    return {Manager::onLoadSceneStart(), Manager::onLoadSceneAdditiveStart(), Manager::onUnloadSceneStart()};
}

}  // namespace

class GlobalMenu : public Component {
    Bound<Object> globalMenuList{this, "globalMenuList"};
    Bound<Camera> camera{this, "renderCamera"};

    void Awake() override {
        for (const Stream<Scene>& start : SwitchStarts()) Watch(start, [this] { globalMenuList->SetActive(false); });
        Watch(Manager::onLoadingEnd(), [this] { ViewOnHome(); });
        Watch(Manager::onLoadSceneAdditiveEnd(), [this] {
            globalMenuList->SetActive(false);
            // The bar's camera rests while another scene lies over Home, and is enabled again as
            // soon as an unload starts, ahead of the bar itself.
            camera->SetEnabled(false);
        });
        Watch(Manager::onUnloadSceneStart(), [this] { camera->SetEnabled(true); });
        Watch(Manager::onUnloadSceneEnd(), [this](Scene scene) {
            // Closing GachaDirection must not bring the bar back, since the gacha scene still
            // covers Home. It is not a feature scene, so it is passed over here.
            if (FindFeature(scene)) ViewOnHome();
        });
    }

    void ViewOnHome() const {
        if (Manager::currentScene() == Scene::Home) globalMenuList->SetActive(true);
    }
};

class SceneAdditiveMenu : public Component {
    Bound<Object> additiveMenuList{this, "additiveMenuList"};
    Bound<Camera> camera{this, "renderCamera"};

    void Awake() override {
        for (const Stream<Scene>& start : SwitchStarts()) Watch(start, [this] { Show(false); });
        Watch(Manager::onLoadingEnd(), [this] { Show(false); });
        Watch(Manager::onLoadSceneAdditiveEnd(), [this](Scene scene) {
            const FeatureScene* feature = FindFeature(scene);
            // No else is needed: the start of the load has already hidden the header.
            if (feature && feature->hasHeader) Show(true);
        });
        // The presentation lies over the gacha scene, which has the header.
        Watch(Manager::onUnloadSceneEnd(), [this](Scene scene) { Show(scene == Scene::GachaDirection); });
    }

    void Show(bool shown) const {
        additiveMenuList->SetActive(shown);
        camera->SetEnabled(shown);
    }
};

REGISTER_COMPONENT(GlobalMenu);
REGISTER_COMPONENT(SceneAdditiveMenu);

void GlobalMenus::StartUp() {
    // Clears earlier menus first, so a second call replaces them instead of doubling them.
    ShutDown();
    // The name is set because ShutDown finds the menus by it.
    for (const std::string layoutName : menuLayouts) Instantiate(layoutName, World::Persistent())->name = layoutName;
}

void GlobalMenus::ShutDown() {
    for (const char* layoutName : menuLayouts) {
        // A menu that is not found is skipped, so this also works before the first StartUp.
        if (const Ref<Object> menu = World::Find(layoutName)) menu->Destroy();
    }
}

}  // namespace Zd::View
