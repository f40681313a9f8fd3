/*
 * Pauses the run by setting the time scale to zero, and leaves the pause either through a
 * countdown or to the home scene. pause_ holds from the pause until the countdown ends, and keeps
 * a second pause from starting. The back key status is shared state: Pause means that the panel
 * can be closed, and ClosePanel moves it to Prepare so that only one of continue and exit gets
 * through.
 */
#include "Scenes/Main/Pause/PauseController.h"

#include "Scenes/Main/GameController.h"
#include "Service/Manager.h"
#include "Service/Manager/Ads.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(PauseController);

void PauseController::Start() {
    // Taken once, before a pause can happen. Reading it on each pause instead could store a zero
    // and leave the time standing still.
    saveTimeScale_ = Time::Scale();
    Watch(pauseButton_->onClick, [this] {
        if (game_->playerController->IsUnderWay()) PauseButtonAction();
    });
    Watch(continueButton_->onClick, [this] { ContinueFromPause(); });
    Watch(exitButton_->onClick, [this] { ExitFromPause(); });
    // Loading and the countdown go on in the background, and must not end in a run that nobody watches.
    EveryFrame([this] { PauseIfInBackground(); });
}

void PauseController::OnApplicationPause(bool paused) {
    inBackground_ = paused;
    PauseIfInBackground();
}

void PauseController::PauseIfInBackground() {
    if (inBackground_ && game_->isGameStart()) PauseButtonAction();
}

// Whatever replaces the scene, such as a restart after an error, needs the time to run.
void PauseController::OnDestroy() {
    if (pause_) Time::SetScale(saveTimeScale_);
}

void PauseController::PauseButtonAction() {
    // PauseIfInBackground calls this on every frame while the application is in the background, so
    // repeated calls must do nothing. The same test covers the countdown, when pause_ is still
    // true.
    if (pause_ || game_->playerController->IsGameOver() || game_->playerController->IsIdle()) return;
    pause_ = true;
    Time::SetScale(0);
    game_->mainBackKeyController->status = MainBackKeyStatus::Pause;
    pauseButton_->SetActive(false);
    window_->SetActive(true);
    fade_ = StartRoutine(Fade(FadeType::pauseFadeIn));
    Manager::BannerAd::Show();
    SoundLib::PauseSound();
}

// By frames, since game time stands still.
Routine PauseController::Fade(FadeType type) {
    constexpr int maxFadeFrame = 10;
    const bool in = type == FadeType::pauseFadeIn;
    // Progress runs from 0.1 to 1.0 over ten frames. The last step is played before the routine
    // ends, so both animations come to rest in their final pose.
    for (int frame = 1;; ++frame) {
        const float progress = static_cast<float>(frame) / maxFadeFrame;
        panel_->Play(in ? "MainModalFadeInAnimation" : "MainModalFadeOutAnimation", progress);
        window_->Play(in ? "MainModalBGFadeInAnimation" : "MainModalBGFadeOutAnimation", progress);
        if (frame == maxFadeFrame) co_return;
        co_await NextFrame();
    }
}

bool PauseController::ClosePanel() {
    MainBackKeyStatus& status = game_->mainBackKeyController->status;
    // A press during the fade is dropped and not kept for later.
    if (status != MainBackKeyStatus::Pause || fade_.IsRunning()) return false;
    status = MainBackKeyStatus::Prepare;
    window_->SetActive(false);
    Manager::BannerAd::Hide();
    return true;
}

void PauseController::ContinueFromPause() {
    if (ClosePanel()) StartRoutine(CountDown());
}

void PauseController::ExitFromPause() {
    if (!ClosePanel()) return;
    Forget(Manager::LoadScene(Scene::Home));
    // pause_ stays true on this way out, so a frame in the background cannot stop the time again
    // while the home scene loads.
    Time::SetScale(saveTimeScale_);
    game_->playerController->SetIdleStatus();
}

Routine PauseController::CountDown() {
    restartTimeObject_->SetActive(true);
    // The count is also the index of the picture, so restartTimeSprite_ needs three. Each takes
    // 0.4 seconds to grow and 0.4 to stay, about 2.4 seconds in all.
    for (int count = 2; count >= 0; --count) co_await ShowCount(count);
    restartTimeObject_->SetActive(false);

    pauseButton_->SetActive(true);
    pause_ = false;
    Time::SetScale(saveTimeScale_);
    game_->playerController->ClearPlayerEvent();
    game_->mainBackKeyController->status = MainBackKeyStatus::InGame;
}

Routine PauseController::ShowCount(int count) {
    constexpr double countScaleTime = 0.4;
    constexpr double nextCountWaittime = 0.4;

    restartTimeObject_->SetSprite(At(restartTimeSprite_, count));
    for (const double start = Time::Real();;) {
        // After 0.1 seconds the scale is 0.25. From 0.4 seconds on the clamp gives exactly 1,
        // which the test below relies on to end the loop.
        const float scale = Clamp01(static_cast<float>((Time::Real() - start) / countScaleTime));
        restartTimeObject_->GetTransform().SetLocalScale({scale, scale, 1});
        if (scale == 1) break;
        co_await NextFrame();
    }
    SoundLib::PauseCountSound(count);
    co_await DelayReal(nextCountWaittime);
}

}  // namespace Zd::Scenes::Main
