/*
 * Applies what a pick-up gives and takes it back when its time is up. BoosterExecute sends the
 * magnet and the rocket down paths of their own, with times from the run's settings and skills,
 * and the other kinds through the booster table. Each lasting kind has a timer in the game
 * controller, which CountDown advances by the frame's time; the timer's end is what removes the
 * effect or finishes the ride.
 */
#include "Scenes/Main/PowerUps.h"

#include "Scenes/Main/GameController.h"

namespace Zd::Scenes::Main {

REGISTER_COMPONENT(PowerUps);

namespace {

Row<BoosterEntity> RowOf(Booster::type kind) {
    return APIData::boosterHolder.GetByPrimary(Booster::typeInt(kind));
}

}  // namespace

void PowerUps::BoosterExecute(Booster::type kind) const {
    // GetBooster does its own counting and sound, and the pickup effect below is for the magnet
    // and the rocket only.
    if (kind != Booster::type::Magnet && kind != Booster::type::PastelleRocket) return GetBooster(kind);

    MainServerData& run = *MainServerData::instance();
    game_->playerController->look->pickupEffect->StartEffect();
    if (kind == Booster::type::Magnet) {
        // The skill adds to the basic time: with 10 seconds and a skill value of 3, the magnet
        // gets 13.
        GetMagnetItem(run.magnetTimer + run.GetSkillValue(Skill::longerMagnet));
        run.UpdateSkillUseCount(Skill::longerMagnet);
    } else {
        GetRocketItem(run.rocketTimer + run.GetSkillValue(Skill::longerRocket));
    }
}

void PowerUps::GetMagnetItem(float seconds) const {
    game_->timers.magnet().Refill(seconds);
    game_->playerController->look->magnetEffect->StartEffect();
    ++MainResultData::instance()->magnet;
    SoundLib::MagnetSound();
}

void PowerUps::GetRocketItem(float seconds) const {
    game_->timers.rocket().Extend(seconds);
    game_->playerController->StartRocketState();
    ++MainResultData::instance()->pastelleRocket;
    SoundLib::RocketSound();
}

void PowerUps::GetBooster(Booster::type kind) const {
    const Row<BoosterEntity> booster = RowOf(kind);
    ++MainResultData::instance()->Tally(kind).count;
    SoundLib::BoosterSound();
    // Works at once, so it leaves before the timer and the effect, but after the count and the
    // sound.
    if (kind == Booster::type::Firegauge) return game_->fireModeController->GetFiregauge(booster->runEffectParam);

    RunTimer& timer = game_->timers.Of(kind);
    // Has to be asked before Refill sets the timer going. A second pick-up in the meantime only
    // refills the time, since CountDown removes the effect once for the whole stretch.
    if (const auto effect = EffectOf(kind); effect && !timer.IsRunning()) effect->AddBooster();
    timer.Refill(booster->buffTime());
}

void PowerUps::CountDown() const {
    RunTimers& timers = game_->timers;
    if (timers.magnet().Tick(Time::Delta())) EndMagnet();
    // Tick answers true when the time has run out, and the ride is ended on that answer.
    if (timers.rocket().Tick(Time::Delta())) {
        game_->playerController->FinishRocketState();
        SoundLib::StopRocketSound();
    }
    for (const Booster::type kind : RunTimers::timedBoosters) {
        if (!timers.Of(kind).Tick(Time::Delta())) continue;
        if (const auto effect = EffectOf(kind)) effect->RemoveBooster();
    }
}

// The crash has already ended the boosters' effects.
void PowerUps::EndAll() const {
    // Fresh timers give CountDown no end to report for the old ones, so the magnet's effect and
    // sound have to be ended here.
    game_->timers = {};
    EndMagnet();
}

void PowerUps::EndMagnet() const {
    game_->playerController->look->magnetEffect->FinishEffect();
    SoundLib::StopMagnetSound();
}

// A run that is left from the pause would take its loops home.
void PowerUps::OnDestroy() {
    SoundLib::StopMagnetSound();
    SoundLib::StopRocketSound();
}

// The effect is looked up by the table's code, so kinds with the same code share one. Other codes
// give an empty reference, which callers must test for.
Ref<BoosterEffectController> PowerUps::EffectOf(Booster::type kind) const {
    const PlayerLook& look = *game_->playerController->look;
    const std::string code = RowOf(kind)->effectCode;
    if (code == "yellow_continue") return look.yellowEffect;
    if (code == "green_continue") return look.greenEffect;
    return {};
}

}  // namespace Zd::Scenes::Main
