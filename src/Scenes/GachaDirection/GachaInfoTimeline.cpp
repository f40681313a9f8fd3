// The presentation's timeline, which gives the layout's clips and markers their meaning, and its scene.

#include <map>

#include "Common/ResponseEvent.h"
#include "Engine/Timeline/Timeline.h"
#include "Engine/Widgets/Button.h"
#include "Scenes/GachaDirection/GachaUICtr.h"
#include "Scenes/SceneBase.h"
#include "Service/AndroidBackKeyService.h"
#include "Service/OperationBlockerService.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes {

// The base class reads the layout and calls ReadBehaviour and ReadMarker for its nodes. What they
// return acts on playback_, which holds the rules, or on ui, which holds the pictures.
class GachaInfoTimeline : public Timeline {
    Bound<GachaUICtr> ui{this, "presentation"};
    // A bare button, since the guard of the game's buttons would swallow quick taps.
    Bound<Engine::Button> buttonTap{this, "buttonTap"};
    Bound<ButtonOnClick> skipAllObj{this, "skipAllObj"};
    // The pull must be stored in ResponseEvent before this component is made, because the
    // constructor throws when there is none. The behaviours refer to this member, so they must not
    // outlive the component.
    GachaPlayback playback_{ResponseEvent::GachaResult.gachaAnimaParametor, director};

    void Awake() override {
        // The display and the screen are set up before the base class wakes, so that they are
        // ready for whatever clips and signals follow.
        playback_.display = ui.Get();
        ui->Initialize(playback_);
        Timeline::Awake();
        Watch(buttonTap->onClick, [this] { playback_.Tap(); });
        Watch(skipAllObj->onClick, [this] { ui->DestroyThisScene(); });
        Watch(Manager::DeviceBackKey::onClickBackKey(), [this] {
            // The back key follows the skip button: where the layout hides the button, the key
            // does nothing either.
            if (skipAllObj->IsActiveSelf()) ui->DestroyThisScene();
        });
    }

    // The kinds are tried in the order loop, skip, rarity. A clip with neither of the first two
    // must give a rarity, and its rewind is ignored.
    std::unique_ptr<PlayableBehaviour> ReadBehaviour(const LayoutNode& node) override {
        const bool rewind = node.Get("rewind", false);
        GachaPlayback::AnimeType animeType{};
        if (node.Read("loop", animeType)) return playback_.MakeLoopBehaviour(animeType, rewind);
        if (node.Read("skip", animeType)) return playback_.MakeSkipBehaviour(animeType, rewind);
        return playback_.MakeRarityBehaviour(node.Require<int>("rarity"));
    }

    Action ReadMarker(const LayoutNode& node) override {
        return node.Find("signal") ? ReadSignal(node) : ReadSoundsMarker(node);
    }

    Action ReadSignal(const LayoutNode& node) {
        const std::map<std::string, Action> signals{
            {"NextAllowSignal", [this] { playback_.NextAllowSignal(); }},
            {"MiniSkipDisableSignal", [this] { playback_.MiniSkipDisableSignal(); }},
            {"CapsuleImgChange", [this] { ui->CapsuleImgChange(); }},
            {"CurrentItemChange", [this] { ui->CurrentItemChange(); }},
            {"ItemShowLightChange", [this] { ui->ItemShowLightChange(); }},
            {"SelectTimeLine", [this] { ui->SelectTimeLine(); }},
            {"LvAnime", [this] { ui->LvAnime(); }},
        };
        // The name is looked up when the marker is read, so a misspelt one shows up then and not
        // when playback gets there.
        const auto found = signals.find(node.Require<std::string>("signal"));
        if (found == signals.end()) node.Fail("\"signal\": there is no such signal.");
        return found->second;
    }

    Action ReadSoundsMarker(const LayoutNode& node) {
        // The node's values are fixed at reading, but the condition is tested each time the marker
        // fires, because the answer can change from capsule to capsule. One marker may start a
        // jingle, an effect and a voice together.
        return [this, condition = node.Get<GachaPlayback::SoundsCondition>("condition"),
                jingle = node.Get<JingleList>("jingle"), se = node.Get<SEList>("se"),
                voice = node.Get<VoiceList>("voice")] {
            if (!playback_.Holds(condition)) return;
            if (jingle != JingleList::None) Manager::Audio::PlayJingle(jingle);
            if (se != SEList::None) Manager::Audio::PlaySE(se);
            if (voice != VoiceList::None) Manager::Audio::PlayVOICE(voice);
        };
    }
};

// It has no loading screen whose end would lift the blocker.
class GachaDirectionSceneContollor : public SceneBase {
    void OnAwake() override {}
    void Start() override { OperationBlockerService::OperationBlock(false); }
};

REGISTER_COMPONENT(GachaInfoTimeline);
REGISTER_COMPONENT(GachaDirectionSceneContollor);

}  // namespace Zd::Scenes
