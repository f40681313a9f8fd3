/*
 * Keeps the invincible time and the soul charges. A running routine is the invincible state
 * itself, so starting, replacing or stopping it is all that changes that state. A charge that is
 * spent buys such a time, and so does the fall from a ride, first for the way down and then again
 * from the landing.
 */
#include "Scenes/Main/Protection.h"

#include "Common/AppParmanentData.h"
#include "Common/Util.h"
#include "Scenes/Main/GameController.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(Protection);

void Protection::StartUp() {
    constexpr float mostSouls = 99;
    constexpr int endlessSouls = 9'999'999;
    MainServerData& run = *MainServerData::instance();
    // The cast drops the fraction: a value of 2.7 gives 2 charges, 150 gives 99, and a negative
    // one gives none.
    tamberloSoul_ = static_cast<int>(std::clamp(run.GetSkillValue(Skill::soul), 0.0F, mostSouls));
    run.UpdateSkillUseCount(Skill::soul);
    if (!Common::Util::IsReleaseApp() && AppParmanentData::debugTambeloSoulEndless) tamberloSoul_ = endlessSouls;
}

void Protection::InvincibleRestart(float seconds) {
    // The old routine must be gone first, or its end would stop the flashing in the middle of the
    // new time.
    StopInvincibleTimer();
    MainResultData::instance()->invincibleSecond += seconds;
    invincibility_ = StartRoutine(StayInvincible(seconds));
}

Routine Protection::StayInvincible(float seconds) {
    const Ref<CharacterController> character = game_->playerController->look->character;
    character->StartPlayerFlush();
    co_await Delay(seconds);
    character->StopPlayerFlush();
}

void Protection::StopInvincibleTimer() {
    invincibility_.Stop();
    // A stopped routine never reaches its own last line, so the flashing is ended here.
    game_->playerController->look->character->StopPlayerFlush();
}

void Protection::StartFallingFromPastelleRocket() {
    constexpr float longestFall = 5;
    fallingFlag_ = true;
    // An upper limit for the way down; the landing replaces what is left of it with the shorter
    // time below.
    InvincibleRestart(longestFall);
}

void Protection::FinishFallingFromPastelleRocket() {
    constexpr float afterFallingTimer = 3;
    // The exchange lets only the first landing after a ride start this time.
    if (std::exchange(fallingFlag_, false)) InvincibleRestart(afterFallingTimer);
}

void Protection::HitTamberloSoul() {
    if (!isTamberloSoule()) return;
    ++MainResultData::instance()->soulRecoverCount;
    SoundLib::TamberloSoulDamageSound();
    InvincibleRestart(MainServerData::instance()->flushTimer);
    // Lowered before the display is refreshed, so that spending the last charge shows 0 and ends
    // the aura.
    --tamberloSoul_;
    ShowTamberloSoul();
}

void Protection::ShowTamberloSoul() const {
    game_->hud->ShowTamberloSoul(tamberloSoul_);
    EffectAnimationController& aura = *game_->playerController->look->soulEffect;
    if (isTamberloSoule()) {
        aura.StartEffect();
    } else {
        aura.FinishEffect();
    }
}

}  // namespace Zd::Scenes::Main
