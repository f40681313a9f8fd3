#pragma once

// Settles a run with the server, or takes the result of one that was left unfinished, and shows the result's screens
// one after another. The first of them offers extra medals for a video.

#include "Scenes/MainResult/MainResultBackKeyController.h"
#include "Scenes/MainResult/ResultScreens.h"
#include "Scenes/SceneBase.h"

namespace Zd::View {
class TreasureEventDataRunSave;
}

namespace Zd::Scenes::MainResult {

class MainResultSceneController : public SceneBase {
public:
    MainResultSceneController();

    void NextButtonAction();
    void VideoCancelButtonAction();

    Ref<MainResultBackKeyController> backKeyController;
    // Says that today's runs earn no more medals.
    Bound<Object> limitText{this, "limitText"};

private:
    void Configure(const LayoutNode& node) override { node.Read("scene", scene_); }
    void OnAwake() override;
    void Start() override { SetUp(Open()); }

    Routine Open();
    Routine RunResult();
    void InitNextResultScene();
    // Leaves the scene after the last screen.
    void NextResultDialog();

    void SetUpVideoOffer();
    void ShowVideoOffer(bool show) const;
    void WatchVideo();
    void OnVideoFinished(bool watched);
    Task<> ApiResultReward();

    Bound<ButtonOnClick> sceneChangeButton{this, "sceneChangeButton"};
    Bound<Object> videoOfferPanel{this, "videoOfferPanel"};
    Bound<ButtonOnClick> videoWatchingButton{this, "videoWatchingButton"};
    Bound<ButtonOnClick> videoCancelButton{this, "videoCancelButton"};
    // Its own text is the format, with a place for the factor.
    Bound<Text> bonusText{this, "bonusText"};

    Bound<ResultTop> resultTop{this, "resultTop"};
    Bound<VideoWatchingComplete> videoWatchingComplete{this, "videoWatchingComplete"};
    Bound<MainResultBase> resultLevelUp{this, "resultLevelUp"};
    Bound<MainResultBase> resultMissionClear{this, "resultMissionClear"};
    Bound<MainResultBase> resultTreasureClear{this, "resultTreasureClear"};
    Bound<View::TreasureEventDataRunSave> treasureEventDataRunSave;

    Scene scene_ = Scene::Home;
    std::vector<Ref<MainResultBase>> nextResultScenes_;
    int sceneCounter_ = 0;
};

}  // namespace Zd::Scenes::MainResult
