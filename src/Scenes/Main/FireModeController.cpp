/*
 * Fill gathers the gauge, and a full one starts RunFireMode, which sets the flag, waits out the
 * time and clears it. Each change of the flag starts a fade, and the roads are exchanged once the
 * screen is covered. The flag therefore runs ahead of road_, which says which road is really laid.
 * Runner, background, roads and rocket coins are all changed in SwitchTo, so that they stay in
 * step.
 */
#include "Scenes/Main/FireModeController.h"

#include "Scenes/Main/GameController.h"
#include "Scenes/Main/Hud/FadeController.h"
#include "Scenes/Main/Road/FireModeRoadController.h"
#include "Scenes/Main/Road/RoadController.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(FireModeController);

void FireModeController::StartUp() {
    fireRoad_->Finish();
    ShowFireModeGauge();
}

void FireModeController::GetSweetsItem() {
    Fill(1 + MainServerData::instance()->GetSkillValue(Skill::fireGaugeRate));
}

void FireModeController::GetFiregauge(int percent) {
    // With a gauge of 200, 30 percent adds 200 / 100 * 30 = 60.
    Fill(MainServerData::instance()->munchelNumInFireMode / 100 * static_cast<float>(percent));
}

void FireModeController::Fill(float amount) {
    // Besides ignoring gains, this keeps a full gauge from starting a second fire mode during the
    // first.
    if (fireModeFlag_) return;
    valueFireGauge_ += amount;
    ShowFireModeGauge();
    if (valueFireGauge_ >= MainServerData::instance()->munchelNumInFireMode) StartRoutine(RunFireMode());
}

void FireModeController::ShowFireModeGauge() const {
    game_->hud->numbers->ShowFireModeGauge(valueFireGauge_, MainServerData::instance()->munchelNumInFireMode);
}

Routine FireModeController::RunFireMode() {
    const Ref<MainServerData> run = MainServerData::instance();
    fireModeFlag_ = true;
    ++MainResultData::instance()->fireMode;
    run->UpdateSkillUseCount(Skill::longerFireMode);
    SoundLib::FireModeSound();
    FadeAndSwitch();

    co_await Delay(run->fireModeTimer + run->GetSkillValue(Skill::longerFireMode));
    // From here on coins count towards the next gauge, even while the fire road is still on
    // screen.
    fireModeFlag_ = false;
    valueFireGauge_ = 0;
    if (game_->playerController->IsUnderWay()) {
        SoundLib::StopFireModeSound();
        SoundLib::ResumeGameSound();
    }
    FadeAndSwitch();
}

void FireModeController::FadeAndSwitch() {
    fade_->FadeOut([this] {
        // The flag is read when the cover is complete, not when the fade was asked for, so the
        // latest state wins.
        SwitchTo(fireModeFlag_ ? CourseMode::ToFire : CourseMode::ToNormal);
        fade_->FadeIn();
    });
}

// The roads change whatever has become of the runner, but one that has crashed or left stays as it is.
void FireModeController::SwitchTo(CourseMode mode) {
    constexpr float playerOffsetPosition = 9;
    // Nothing is to be done if the flag went on and off before the screen was covered, as the old
    // road still lies there.
    if (std::exchange(road_, mode) == mode) return;

    PlayerController& player = *game_->playerController;
    const bool riding = player.IsPastelleRocketStatus();
    if (riding) {
        player.InitializeLane();
    } else if (player.IsUnderWay()) {
        player.GameStart();
    }

    game_->cameraController->SetBackground(mode);
    if (mode == CourseMode::ToFire) {
        EnterFireRoad();
    } else {
        ReturnToNormalRoad();
    }
    // The rocket's coins belong to the road that was left. A rider gets new ones 9 ahead, laid for
    // the present mode.
    game_->FinishPastelleRocketCourse();
    if (riding) game_->LayRocketCourse(playerOffsetPosition);
}

void FireModeController::EnterFireRoad() {
    const PlayerController& player = *game_->playerController;
    saveMapZ_ = player.Position().z;
    fireRoad_->Restart(saveMapZ_, MainResultData::instance()->speedLevel);
    normalRoad_->Interruption();
    if (player.IsUnderWay()) player.look->fireEffect->StartEffect();
}

// The normal road goes on where it was left.
void FireModeController::ReturnToNormalRoad() const {
    PlayerController& player = *game_->playerController;
    player.look->fireEffect->FinishEffect();
    fireRoad_->Finish();
    // Passes on the distance covered above: entering at 500 and leaving at 620 gives 120.
    normalRoad_->Restart(player.Position().z - saveMapZ_);
    ShowFireModeGauge();

    if (!player.IsUnderWay()) return;
    game_->protection->InvincibleRestart(MainServerData::instance()->flushTimer);
    // On the rocket the height is left alone.
    if (!player.IsPastelleRocketStatus()) player.AdjustPlayerYPosition();
}

}  // namespace Zd::Scenes::Main
