/*
 * Pop plays two blends in turn on the object's own sprite, which is hidden outside them. The first
 * grows it from half size and the configured start alpha to full, the second shrinks it to
 * nothing. Each takes half of the configured effect time.
 */
#include "Scenes/Main/Effects/CommonEffectController.h"

#include "Model/MainServerData.h"
#include "Scenes/Main/Rules/FloatLerp.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(CommonEffectController);

void CommonEffectController::Awake() {
    renderer_ = GetComponent<SpriteRenderer>();
    renderer_->SetEnabled(false);
}

Routine CommonEffectController::Pop() {
    const float effectTime = MainServerData::instance()->itemCollisionEffectTime / 2;
    const float firstAlpha = MainServerData::instance()->itemCollisionEffectStartPercent;
    renderer_->SetEnabled(true);
    // A start alpha of exactly 1 skips the growth, so the effect begins at full size and lasts
    // half as long.
    if (firstAlpha != 1) co_await Blend({firstAlpha, 0.5F}, {1, 1}, effectTime);
    co_await Blend({1, 1}, {0, 0}, effectTime);
    renderer_->SetEnabled(false);
}

Routine CommonEffectController::Blend(Look from, Look to, float seconds) {
    FloatLerp fraction;
    fraction.StartFloatLerp(0, 1, seconds);
    while (!fraction.IsOver()) {
        renderer_->color.a = Lerp(from.alpha, to.alpha, fraction.UpdateFloatLerp());
        GetTransform().SetLocalScale(Lerp(from.scale, to.scale, fraction.UpdateFloatLerp()));
        co_await NextFrame();
    }
}

}  // namespace Zd::Scenes::Main
