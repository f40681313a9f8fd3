// A button of the navigation bar or of the home screen's menu: it opens its `scene` over Home.

#include "Service/Manager.h"
#include "Service/Manager/Attribution.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::View {
namespace {

// Pairs each scene with the event that reports its opening. A scene added to the menus needs a row
// here to be tracked.
constexpr std::pair<Scene, Config::SettingText> openingEvents[] = {
    {Scene::Cosplay, AttributionConfig::topCosplay}, {Scene::Otomo, AttributionConfig::topOtomo},
    {Scene::Gacha, AttributionConfig::topGacha},     {Scene::Bargain, AttributionConfig::topBargain},
    {Scene::Option, AttributionConfig::topOption},   {Scene::News, AttributionConfig::topNotice},
    {Scene::Mission, AttributionConfig::topMission}, {Scene::Ranking, AttributionConfig::topRanking},
    {Scene::Present, AttributionConfig::topPresent}, {Scene::Treasure, AttributionConfig::topTreasure},
    {Scene::Friend, AttributionConfig::topFriend},
};

// Compares the scene with the whole table; one without a row is passed over and sends no event.
void TrackOpening(Scene opened) {
    for (const auto& [scene, event] : openingEvents) {
        if (scene == opened) Manager::Attribution::TrackEvent(event);
    }
}

}  // namespace

class HomeSubMenu : public Component {
    void Configure(const LayoutNode& node) override { scene_ = node.Require<Scene>("scene"); }

    void Awake() override {
        // The button is sought on this same object, so the component has to sit on the button
        // itself.
        Watch(GetComponent<ButtonOnClick>()->onClick, [this] { Open(); });
    }

    void Open() const {
        // The gacha has music of its own.
        if (scene_ == Scene::Gacha) Manager::Audio::FadeOutBGM(1);
        // The load is not awaited, so the event below is tracked once loading has been set off,
        // not when the scene is ready.
        Forget(Manager::LoadSceneAdditive(scene_));
        TrackOpening(scene_);
    }

    Scene scene_{};
};

REGISTER_COMPONENT(HomeSubMenu);

}  // namespace Zd::View
