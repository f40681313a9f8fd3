/*
 * Blends the image's alpha between 0 and 1 in 0.2 s and then runs the callback. The image is
 * disabled at alpha 0.
 */
#include "Scenes/Main/Hud/FadeController.h"

#include "Scenes/Main/Rules/FloatLerp.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(FadeController);

void FadeController::Awake() {
    fadeImage_ = GetComponent<Image>();
    SetAlpha(0);
}

void FadeController::SetAlpha(float alpha) const {
    fadeImage_->color.a = alpha;
    fadeImage_->SetEnabled(alpha > 0);
}

void FadeController::FadeTo(float alpha, Action callBack) {
    // This also drops the callback of the fade that is replaced.
    StopAllRoutines();
    if (fadeImage_->color.a == alpha) return Call(callBack);
    StartRoutine(Fade(alpha, std::move(callBack)));
}

Routine FadeController::Fade(float alpha, Action callBack) {
    constexpr float fadeFinishTime = 0.2F;
    FloatLerp opacity;
    opacity.StartFloatLerp(1 - alpha, alpha, fadeFinishTime);
    do {
        co_await NextFrame();
        SetAlpha(opacity.UpdateFloatLerp());
    } while (!opacity.IsOver());
    // Must stay last: the callback may ask for the opposite fade, which stops this routine.
    Call(callBack);
}

}  // namespace Zd::Scenes::Main
