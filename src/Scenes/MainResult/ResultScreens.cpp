/*
 * Presents the figures of MainResultData on screens that the scene's controller drives through
 * Show and Hide. A screen plays its sound as it appears, and those after the first also set the
 * back key's status through Appear. Figures that count up are written by a function that takes a
 * fraction, which a tween moves from 0 to 1. The share button is wired once in the base class and
 * reaches each screen through the virtual ButtonShareAction.
 */
#include "Scenes/MainResult/ResultScreens.h"

#include "Common/Extensions.h"
#include "Common/SoundLib.h"
#include "Engine/Tween/Tweens.h"
#include "Model/MainResultData.h"
#include "Scenes/MainResult/MainResultSceneController.h"
#include "Service/Manager/Ads.h"
#include "Service/Manager/Social.h"
#include "View/MainResult/ModalScoreDetail.h"
#include "View/Mission/MissionItem.h"

namespace Zd::Scenes::MainResult {
namespace {

using View::Portion;

// Counting waits until the screen has settled.
constexpr float countDelay = 0.4F;

const MainResultData& Run() {
    return *MainResultData::instance();
}

}  // namespace

MainResultBase::MainResultBase() : mainResult(this, "SceneController") {}

void MainResultBase::Awake() {
    // The handler calls a virtual method, so a screen only overrides the action. One that doesn't,
    // such as VideoWatchingComplete, just plays the sound.
    Watch(buttonTweetImage->onClick, [this] {
        SoundLib::ResultShareButtonSound();
        ButtonShareAction();
    });
}

void MainResultBase::Appear(MainBackKeyStatus status) {
    mainResult->backKeyController->SetStatus(status);
    SetActive(true);
}

void MainResultBase::CountUp(float seconds, const std::function<void(float)>& show) {
    // Zero is written at once, because the tween first waits out countDelay and the layout's own
    // text would stay in view until then.
    show(0);
    counting = Tweens::Value(this, 0, 1, seconds, show).SetDelay(countDelay);
}

// ---- The first screen

void ResultTop::Awake() {
    // The override hides the base method, which wires the share button, so it has to be called
    // here.
    MainResultBase::Awake();
    Watch(buttonScoreDetail->onClick, [this] { ButtonScoreDetailAction(); });
}

void ResultTop::Show() {
    // Appear is not used here: SetUpVideoOffer has already set a status that depends on whether a
    // video is offered, and it must stay.
    SetActive(true);
    Run().IsNewRecord() ? SoundLib::ResultHighScoreSound() : SoundLib::ResultNormalScoreSound();
    newRecordObject->SetActive(Run().IsNewRecord());
    CountUp(1, [this](float fraction) { ShowFigures(fraction); });
}

void ResultTop::ShowFigures(float fraction) const {
    summary->Show(fraction);
    distance->SetText(ToStringComma(Portion(Run().distance, fraction)) + "m");
    exp->SetText(ToStringComma(Portion(Run().exp, fraction)));
    // A stopped counter shows the message about the daily limit at every fraction.
    medal->SetText(medalCounterStopped ? "今日の上限に到達しました"
                                       : ToStringComma(Portion(Run().rewardMedal, fraction)));
}

void ResultTop::ButtonShareAction() {
    // The picture that is shared shows the whole score.
    counting.Kill();
    // The tween has to be stopped before this, or its next step would overwrite the full figures
    // with partial ones.
    ShowFigures(1);
    Manager::Social::ShareGameResult(Run().IsNewRecord() ? ShareMessage::HishScore() : ShareMessage::GameResult());
}

void ResultTop::ButtonScoreDetailAction() const {
    const Ref<MainResultBackKeyController> backKey = mainResult->backKeyController;
    // SetStatus keeps the status it replaces, so the dialog can give back either MovieExist or
    // MovieNotExist when it closes.
    backKey->SetStatus(MainBackKeyStatus::Detail);
    SoundLib::ResultScoreDetailsButtonSound();
    Manager::BannerAd::Hide();

    // Both callbacks hold the back key's reference and not this screen, and test it, since the
    // dialog may close after the scene is gone. The banner also stays hidden while a scene change
    // is running.
    const auto showBanner = [backKey] {
        if (backKey && !SceneService::isRunning()) Manager::BannerAd::Show();
    };
    const auto restoreBackKey = [backKey] {
        if (backKey) backKey->SetStatusBefore();
    };
    Manager::Modal::Create(View::ModalScoreDetailForm{.postCallback = showBanner, .callback = restoreBackKey});
}

// ---- Those that may follow it

void VideoWatchingComplete::Show() {
    Appear(MainBackKeyStatus::AfterMovie);
    SoundLib::ResultVideoWatchingCompleteSound();
    medalBefore->SetText(ToStringComma(Run().rewardMedal));
    // Only the extra medals are scaled. With 30 medals from the run and a reward of 15, the text
    // starts at 30 and ends at 45.
    CountUp(0.6F, [this](float fraction) {
        medalAfter->SetText(ToStringComma(Run().rewardMedal + Portion(rewardNum, fraction)));
    });
}

class ResultLevelUp : public MainResultBase {
    static constexpr int highestLevelShown = 99;

    Bound<ScoreLayout> scoreLayout{this, "scoreLayout"};
    Bound<Text> levelBounusText{this, "levelBounusText"};
    Bound<Text> medalText{this, "medalText"};

    void Show() override {
        Appear(MainBackKeyStatus::LevelUp);
        // The limit text may still be in view from an earlier screen, and it says nothing about
        // this reward.
        mainResult->limitText->SetActive(false);
        SoundLib::ResultUserLevelUpSound();
        // Higher levels are shown as the cap, so level 120 appears as 99.
        scoreLayout->ShowScore(std::min(Run().afterUserLevel, highestLevelShown));
        levelBounusText->SetText(CountText(Run().levelUpBounusPercent) + "%");
        medalText->SetText(CountText(Run().levelupRewardMedal));
    }

    void Hide() override {
        // Follows the general OK sound that NextButtonAction plays before it changes the screen.
        SoundLib::ResultUserLevelUpOkButtonSound();
        MainResultBase::Hide();
    }

    void ButtonShareAction() override { Manager::Social::ShareGameResult(ShareMessage::LevelUp()); }
};

class ResultMissionClear : public MainResultBase {
    Bound<View::MissionItem> missionItem{this, "missionItem"};

    void Show() override {
        Appear(MainBackKeyStatus::MissionClear);
        mainResult->limitText->SetActive(false);
        SoundLib::ResultMissionClearSound();
        // The controller lists this screen only when both ids are non-zero, so they name a mission
        // here.
        missionItem->ClearDetail(Run().clearMissionGroupId, Run().clearMissionGroupMissionSubno);
    }

    void Hide() override {
        SoundLib::ResultMissionClearOkButtonSound();
        MainResultBase::Hide();
    }

    void ButtonShareAction() override { Manager::Social::ShareGameResult(ShareMessage::MissionClear()); }
};

// The scene's controller has filled its list.
class ResultTreasureClear : public MainResultBase {
    void Show() override {
        Appear(MainBackKeyStatus::TreasureClear);
        SoundLib::ResultTreasureClearSound();
    }

    void Hide() override {
        SoundLib::ResultTreasureClearOkButtonSound();
        MainResultBase::Hide();
    }

    void ButtonShareAction() override { Manager::Social::ShareGameResult(ShareMessage::TreasureClear()); }
};

// The layout creates the screens by their registered types. The last three are declared only in
// this file, so they are reached through the registration and the base class.
REGISTER_COMPONENT(ResultTop);
REGISTER_COMPONENT(VideoWatchingComplete);
REGISTER_COMPONENT(ResultLevelUp);
REGISTER_COMPONENT(ResultMissionClear);
REGISTER_COMPONENT(ResultTreasureClear);

}  // namespace Zd::Scenes::MainResult
