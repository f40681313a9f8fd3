/*
 * Plays short animations in a ring of animator slots: Pop starts the next one, and the frame
 * callback hides those that have ended. The coin block draws a kind by weight and then dresses the
 * slot that Pop returned. The other display only pops after a delay.
 */
#include "Scenes/Main/Road/PopDisplay.h"

#include "API/Master/RunSettingFilter.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Scenes/Main/Road/FlomMunchelController.h"
#include "Scenes/Main/Road/GrobbinBlockController.h"
#include "Scenes/Main/Util.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(GrobbinBlockController);
REGISTER_COMPONENT(FlomMunchelController);

void PopDisplay::Start() {
    EveryFrame([this] {
        for (const auto& slot : animObjects) {
            if (!slot->IsPlaying()) slot->SetActive(false);
        }
    });
}

Ref<Object> PopDisplay::Pop(std::string_view state) {
    const Ref<Animator> slot = animObjects[currentAnimator_];
    // The ring wraps around without looking whether the slot is free, so with three slots a fourth
    // pop restarts the first.
    currentAnimator_ = (currentAnimator_ + 1) % animObjects.Count();
    slot->SetActive(true);
    slot->Play(state);
    return slot->GetObject();
}

void PopDisplay::HideAll() const {
    for (const auto& slot : animObjects) slot->SetActive(false);
}

void GrobbinBlockController::Start() {
    const RunSettingFilter& settings = APIData::runSettingFilter;
    // The order must match the values of MunchelKind, because the index drawn is cast straight to
    // a kind.
    munchelRates_ = {settings.blockGrobbinMunchelRatioNormal(), settings.blockGrobbinMunchelRatioSilver(),
                     settings.blockGrobbinMunchelRatioGold(), settings.blockGrobbinMunchelRatioRainbow()};
    // Without this call no slot would be hidden at its end.
    PopDisplay::Start();
}

MunchelKind GrobbinBlockController::RandomSelectMunchel() const {
    // With no positive weight there is nothing to draw from.
    if (std::ranges::max(munchelRates_) <= 0) return MunchelKind::raibow;
    return static_cast<MunchelKind>(Util::GetRandomNo(munchelRates_));
}

MunchelKind GrobbinBlockController::StartAnimation() {
    const MunchelKind kind = RandomSelectMunchel();
    StartAnimator(kind);
    return kind;
}

void GrobbinBlockController::StartAnimator(MunchelKind kind) {
    const Ref<Object> slot = Pop("GrobbinBlockAnimation");
    // Set on every pop, since a reused slot would otherwise keep the size of a rainbow coin.
    slot->transform.SetLocalScale(kind == MunchelKind::raibow ? 1.5F : 1);
    slot->GetComponentInChildren<SpriteRenderer>()->SetSprite(At(sprites_, static_cast<int>(kind)));
}

Routine FlomMunchelController::PopAfter(double delayTime) {
    co_await Delay(delayTime);
    Pop("FlomAnimation");
}

}  // namespace Zd::Scenes::Main
