/*
 * Starts and stops the overlays for fast movement. The dash drives a list of one-shot layers,
 * while the rocket pairs a loop with a camera offset, so its start and stop must be matched to
 * bring the camera back.
 */
#include "Scenes/Main/Effects/SpeedEffects.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(DashEffectController);
REGISTER_COMPONENT(RocketSpeedEffectController);

void DashEffectController::StartDashEffect() const {
    for (const auto& layer : layers_) {
        // Starting a one-shot that is still playing would rewind it to its first picture.
        if (!layer->IsShown()) layer->StartEffect();
    }
}

void DashEffectController::StopDashEffect() const {
    for (const auto& layer : layers_) layer->FinishEffect();
}

void RocketSpeedEffectController::StartRocketSpeedEffect() const {
    constexpr float cameraOffsetY = 2.15F;
    constexpr float cameraOffsetZ = -3.95F;
    streaks_->StartEffect();
    camera_->SetCameraOffset(cameraOffsetY, cameraOffsetZ);
}

void RocketSpeedEffectController::StopRocketSpeedEffect() const {
    streaks_->FinishEffect();
    camera_->ResetCameraOffset();
}

void RocketSpeedEffectController::LeanFor(LaneInfo lane) const {
    constexpr float rocketEffectPositionX[] = {0.093F, 0, -0.13F};
    // The lane's numeric value is the index, so the table must keep the order of the enum.
    GetTransform().SetLocalPosition({At(rocketEffectPositionX, static_cast<int>(lane)), 0, 0});
}

}  // namespace Zd::Scenes::Main
