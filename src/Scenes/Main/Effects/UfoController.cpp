/*
 * A visit runs as two routines side by side, one that moves the object up and down and one that
 * prompts the player after a short wait. Both are started and stopped together.
 */
#include "Scenes/Main/Effects/UfoController.h"

#include "Scenes/Main/Player/PlayerController.h"
#include "Scenes/Main/Rules/FloatLerp.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(UfoController);

void UfoController::StartAnimation() {
    SetActive(true);
    // Clears what ChangeStatus left from an earlier visit.
    ignoreLookBackAnimation_ = false;
    StopAllRoutines();
    StartRoutine(Visit());
    StartRoutine(AskToLookBack());
}

void UfoController::StopUnimation() {
    StopAllRoutines();
    const Vector3 position = GetTransform().LocalPosition();
    // The cut visit will not make its own descent, so the height is put back here.
    GetTransform().SetLocalPosition({position.x, initialPosition_, position.z});
}

Routine UfoController::Visit() {
    constexpr float upOffset = 0.87F;
    constexpr float upTime = 0.55F;
    constexpr float updownOffset = 0.1F;
    constexpr float updownTime = 0.16F;

    // From a start height of 0 the path is 0.87, 0.77, 0.87 and 0, in 1.42 s.
    const float top = initialPosition_ + upOffset;
    co_await MoveTo(top, upTime);
    co_await MoveTo(top - updownOffset, updownTime);
    co_await MoveTo(top, updownTime);
    co_await MoveTo(initialPosition_, upTime);
    SetActive(false);
}

Routine UfoController::MoveTo(float height, float seconds) {
    Vector3 position = GetTransform().LocalPosition();
    FloatLerp way;
    way.StartFloatLerp(position.y, height, seconds);
    do {
        co_await NextFrame();
        position.y = way.UpdateFloatLerp();
        GetTransform().SetLocalPosition(position);
    } while (!way.IsOver());
}

Routine UfoController::AskToLookBack() {
    co_await Delay(0.28);
    // Tested after the wait, so a ChangeStatus made during it still counts.
    if (!ignoreLookBackAnimation_) player_->StartLookBack();
}

}  // namespace Zd::Scenes::Main
