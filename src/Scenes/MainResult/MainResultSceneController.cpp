/*
 * Obtains the run's result, builds a list of screens from it and walks that list with one counter.
 * The next button, the back key and the cancel button all lead to NextResultDialog, which swaps
 * the current screen for the next or leaves the scene after the last. A watched video adds one
 * more screen to the list and then takes the same step. In Open the order matters: the video offer
 * and the list both read figures that RunResult fills in.
 */
#include "Scenes/MainResult/MainResultSceneController.h"

#include "API/Master/ConfigFilter.h"
#include "API/Player/AccountTable.h"
#include "Common/ResponseEvent.h"
#include "Common/SoundLib.h"
#include "Model/MainResultData.h"
#include "Model/RunSave.h"
#include "Service/Manager/Ads.h"
#include "View/Shop/ShopForms.h"
#include "View/Treasure/TreasureEventDataRunSave.h"

namespace Zd::Scenes::MainResult {
namespace {

// Reaching the maximum already counts as limited: with a maximum of 100, 99 medals leave room and
// 100 do not.
bool IsMedalLimited() {
    return APIData::userHolder.GetLoginUser()->GetDailyRunMedal() >= APIData::configFilter.runMedalDailyMax();
}

// Both roads fill the run's record, and give the treasure steps that the run cleared.
Task<View::TreasureEventRunSave> RunSaveApi() {
    APIRunSave save;
    FillRunSave(save, SaveTiming::End);
    const auto response = co_await save.SendRequest();
    TakeRunResult(*response.values);
    MainResultData::instance()->MakeDetailInfo();
    co_return View::TreasureEventRunSave(*response.values);
}

// Sends nothing: the response was kept in ResponseEvent::RunSave, and the record is filled from
// there.
Task<View::TreasureEventRunSave> RunSaveContinue() {
    TakeRunResult(ResponseEvent::RunSave);
    MainResultData::instance()->MakeDetailInfoContinue();
    co_await NextFrame();
    co_return View::TreasureEventRunSave(ResponseEvent::RunSave);
}

}  // namespace

REGISTER_COMPONENT(MainResultSceneController);

MainResultSceneController::MainResultSceneController() : treasureEventDataRunSave(this, "treasureEventDataRunSave") {}

void MainResultSceneController::OnAwake() {
    // Added at run time and not bound from the layout. It has to exist before the first screen is
    // shown, since the screens set their status through it.
    backKeyController = GetObject()->AddComponent<MainResultBackKeyController>();
    backKeyController->StartUp(this);
    // Covers every way out of the scene, so no single exit has to hide the banner itself.
    Watch(Manager::onLoadSceneStart(), [](Scene next) {
        if (next != Scene::MainResult) Manager::BannerAd::Hide();
    });
    Watch(sceneChangeButton->onClick, [this] { NextButtonAction(); });
    Watch(videoWatchingButton->onClick, [this] { WatchVideo(); });
    Watch(videoCancelButton->onClick, [this] { VideoCancelButtonAction(); });
    // Closing the ad's error dialog leads back to the offer, where the back key means cancel
    // again. Other dialogs don't change the status here.
    Watch(Manager::Modal::onClose(), [this](const std::string& dialog) {
        if (dialog == View::ModalAdErrorForm::layout) backKeyController->SetStatus(MainBackKeyStatus::MovieExist);
    });
}

Routine MainResultSceneController::Open() {
    co_await RunResult();
    SetUpVideoOffer();
    InitNextResultScene();
    SceneInitializeEnd();
    Manager::BannerAd::Show();
    co_await NextFrame();
    // Comes last, so that a back press can't step through the screens before their list is built.
    backKeyController->available = true;
}

Routine MainResultSceneController::RunResult() {
    // Reading the flag also clears it, so a kept response is used once and the next result scene
    // saves its own run.
    const bool wasLeftUnfinished = std::exchange(ResponseEvent::RunSave.isRunSave, false);
    const auto clears = co_await (wasLeftUnfinished ? RunSaveContinue() : RunSaveApi());
    co_await treasureEventDataRunSave->Setup(clears);
}

// ---- The screens

void MainResultSceneController::InitNextResultScene() {
    const MainResultData& run = *MainResultData::instance();
    // The list follows the order of viewing. A run that goes from level 4 to 5 and clears a
    // mission, but no treasure step, gives resultTop, resultLevelUp and resultMissionClear.
    nextResultScenes_ = {resultTop};
    if (run.afterUserLevel > run.beforeUserLevel) nextResultScenes_.push_back(resultLevelUp);
    if (run.clearMissionGroupId != 0 && run.clearMissionGroupMissionSubno != 0) {
        nextResultScenes_.push_back(resultMissionClear);
    }
    if (!run.treasureEventDailyNos.empty() || !run.treasureEventTotalNos.empty() || run.treasureEventExtraNo > 0) {
        nextResultScenes_.push_back(resultTreasureClear);
    }
    resultTop->Show();
}

void MainResultSceneController::NextButtonAction() {
    SoundLib::ResultOkButtonSound();
    NextResultDialog();
}

void MainResultSceneController::NextResultDialog() {
    // With two screens and a counter of 0, 1 is below 2 and the second is shown. At a counter of 1
    // the sum reaches 2 and the scene is left.
    if (sceneCounter_ + 1 >= std::ssize(nextResultScenes_)) {
        // The back key goes first, or a press during the load would call LoadScene a second time.
        backKeyController->ShutDown();
        return Forget(Manager::LoadScene(scene_));
    }
    nextResultScenes_[sceneCounter_]->Hide();
    nextResultScenes_[++sceneCounter_]->Show();
}

// ---- The video for extra medals

void MainResultSceneController::SetUpVideoOffer() {
    const bool hasMedals = MainResultData::instance()->rewardMedal != 0;
    const bool isLimited = IsMedalLimited();
    // At the daily limit, a run that still earned medals shows the limit text, while one that
    // earned none shows the message in place of its medal count. Both are set before resultTop
    // appears and starts to count.
    limitText->SetActive(isLimited && hasMedals);
    resultTop->medalCounterStopped = isLimited && !hasMedals;

    const bool isOffered = hasMedals && !isLimited && Manager::MovieInterstitial::IsPlay();
    backKeyController->SetStatus(isOffered ? MainBackKeyStatus::MovieExist : MainBackKeyStatus::MovieNotExist);
    ShowVideoOffer(isOffered);
    if (!isOffered) return;
    const std::string factor = Format("{0:0.#}", APIData::configFilter.runResultRewardMedalFactorView());
    // The text is its own template, so this works once: after it the placeholder is gone.
    bonusText->SetText(Format(bonusText->GetText(), factor));
}

// The offer and the next button replace each other, so one of them is in view on the first screen.
void MainResultSceneController::ShowVideoOffer(bool show) const {
    videoOfferPanel->SetActive(show);
    sceneChangeButton->SetActive(!show);
}

void MainResultSceneController::VideoCancelButtonAction() {
    ShowVideoOffer(false);
    NextButtonAction();
}

void MainResultSceneController::WatchVideo() {
    // Prepare makes the back key do nothing while the video plays. The failure path or the
    // completion screen gives it a meaning again.
    backKeyController->SetStatus(MainBackKeyStatus::Prepare);
    SoundLib::ResultOkButtonSound();
    // The video may end after the scene is gone, so the callback tests its reference before using
    // it.
    const auto finished = [self = Ref(this)](bool watched) {
        if (self) self->OnVideoFinished(watched);
    };
    Manager::Interstitial::Play(finished, AdPlaceCode::RunResult);
}

void MainResultSceneController::OnVideoFinished(bool watched) {
    if (watched) return Manager::RebootIfFails(ApiResultReward());
    backKeyController->SetStatus(MainBackKeyStatus::MovieFailure);
    Manager::Modal::Create(View::ModalAdErrorForm{});
}

Task<> MainResultSceneController::ApiResultReward() {
    // A run that was left unfinished has no id here; the server then takes the play that it last settled.
    APIRunResultReward api;
    api.userRunPlayId = MainResultData::instance()->userRunPlayId;
    const auto response = co_await api.SendRequest();
    // The scene may have been left while the request ran, and the members below must not be
    // touched then.
    if (!IsAlive()) co_return;

    videoWatchingComplete->rewardNum = response.values->takeMedal;
    // The offer belongs to the first screen, so the counter is still 0 and index 1 comes next:
    // {resultTop, resultLevelUp} becomes {resultTop, videoWatchingComplete, resultLevelUp}. The
    // reward is set beforehand because Show reads it.
    nextResultScenes_.insert(nextResultScenes_.begin() + 1, videoWatchingComplete);
    ShowVideoOffer(false);
    // Asked again, because the extra medals may have used up the day's limit.
    limitText->SetActive(IsMedalLimited());
    NextResultDialog();
}

}  // namespace Zd::Scenes::MainResult
