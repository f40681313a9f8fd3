/*
 * Connects the parts of a run and leads it through its stages. SetUp subscribes to the player's
 * events; the player's readiness starts StartTheRun, and its crash starts GameOver. In between,
 * one callback per frame counts down the power-ups, advances the distance and refreshes the
 * timers. GameOver ends in the revival dialog or the result scene, and GameRestart leads from the
 * dialog back into the run.
 */
#include "Scenes/Main/GameController.h"

#include "Model/RunSave.h"
#include "Scenes/Main/Road/MunchelField.h"
#include "Scenes/Main/Road/PastelleRocketCourseController.h"
#include "Scenes/Main/Road/RoadController.h"
#include "Service/Manager.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(GameController);

namespace {

constexpr double waitTimeForGameRevival = 0.5;
constexpr double watiTimeForGameResult = 2;

void SendRunDataContinue() {
    APIRunSave save;
    FillRunSave(save, SaveTiming::Continue);
    save.SendRequestIgnoreReaction(false);
}

}  // namespace

void GameController::Start() {
    try {
        SetUp();
    } catch (...) {
        // An exception in SetUp stops here and leads to the reboot prompt instead of leaving
        // Start.
        ReportUnobserved();
        Manager::ShowReboot();
    }
}

void GameController::SetUp() {
    isStartDash_ = run_->ContainsSkillId(Skill::startDash);
    run_->UpdateSkillUseCount(Skill::startDash);
    cameraController->Follow(playerController->Position(), playerController->OnCameraChanged);
    protection->StartUp();
    fireModeController->StartUp();
    World::FindComponent<MunchelField>()->isMagnetOn = [this] { return expirationMagnet(); };

    Watch(normalRoad_->onSpeedLevelChanged, [this] { UpdateSpeedGauge(); });
    Watch(playerController->OnPlayerContollerInitializedAsync, [this] { StartRoutine(StartTheRun()); });
    Watch(playerController->OnGameOver, [this] { StartRoutine(GameOver()); });
    // The order matters: a booster started by UpdateProgress is already in the timers that the
    // display reads in the same frame.
    EveryFrame([this] {
        powerUps->CountDown();
        UpdateProgress();
        hud->ShowTimers(timers);
    });
}

Routine GameController::StartTheRun() {
    constexpr double loadingEndsAfter = 0.1;
    constexpr double ufoComesAfter = 1.25;

    co_await Delay(0.03);
    playerController->GameStart();
    protection->ShowTamberloSoul();

    co_await Delay(loadingEndsAfter);
    Manager::LoadingEnd();
    GetObject()->AddComponent<SoundLib>()->GameStartSound();
    isGameStart_ = true;
    mainBackKeyController->status = MainBackKeyStatus::InGame;

    // Counted from the runner's start, so the 0.1 s already waited is taken off, leaving 1.15 s.
    co_await Delay(ufoComesAfter - loadingEndsAfter);
    ufoController->StartAnimation();
}

// From the start line on.
void GameController::UpdateProgress() {
    const float depth = playerController->Position().z;
    // The limit is compared with the distance already recorded, not with the present depth, so the
    // first value above it can still be passed on.
    if (depth < 0 || result_->distance.Get() > run_->maxDistance) return;

    // The exchange clears the flag, so the dash is given once, on the first frame past the line.
    // The start booster below is used up in the same way, by setting it to -1.
    if (std::exchange(isStartDash_, false)) {
        powerUps->GetRocketItem(run_->GetSkillValue(Skill::startDash));
        SoundLib::StartDashSkillSound();
    }
    if (result_->startBooster > 0) powerUps->BoosterExecute(Booster::GetType(std::exchange(result_->startBooster, -1)));
    score.SetDistance(static_cast<int>(depth));
}

Routine GameController::GameOver() {
    mainBackKeyController->status = MainBackKeyStatus::Prepare;
    SoundLib::StopGameBgm();
    powerUps->EndAll();
    treasureEffectManager->FinishEffect();
    playerController->look->gameOverEffect->StartEffect();

    // The wait is 0.5 s before the dialog and 2 s before the result. The question is asked again
    // afterwards, and that second answer picks the branch.
    co_await Delay(CanRevive() ? waitTimeForGameRevival : watiTimeForGameResult);
    if (CanRevive()) {
        SendRunDataContinue();
        restartController->StartRestartDialog();
    } else {
        Transition2ResultScene();
    }
}

bool GameController::CanRevive() const {
    // The dialog is an optional binding, and without it there is no revival. With a total of 3,
    // counts 0 to 2 allow one and 3 does not.
    return restartController && result_->revivalCount != run_->revivalInfo.totalCount;
}

void GameController::GameRestart() const {
    protection->InvincibleRestart(run_->flushTimer);
    playerController->ClearPlayerEvent();
    playerController->GameRestart();
    SoundLib::ResumeGameSound();
}

void GameController::Transition2ResultScene() {
    // The distance skills must be settled before the result scene starts to load.
    score.SettleDistanceSkills();
    Forget(Manager::LoadScene(Scene::MainResult));
}

void GameController::UpdateSpeedGauge() const {
    hud->SetSpeedGauge(result_->speedLevel);
    SoundLib::SpeedUpGaugeSound();
}

// The coins begin where the rocket will have reached its height.
void GameController::StartPastelleRocketCourse() const {
    constexpr float restartOffsetPosition = 2;
    // At a speed of 20 and a rising time of 0.5 s, the coins begin 20 * 0.5 + 2 = 12 ahead.
    LayRocketCourse(run_->rocketSpeed * run_->rocketRisingTime + restartOffsetPosition);
}

void GameController::LayRocketCourse(float ahead) const {
    rocketCourse_->Restart(playerController->Position().z + ahead, fireMode());
}

void GameController::FinishPastelleRocketCourse() const {
    rocketCourse_->Finish();
}

}  // namespace Zd::Scenes::Main
