/*
 * Plays the cues that take several steps, on top of helpers that start an effect or a jingle and
 * then one voice drawn from a list. At the start of a run a routine waits for the one-shot track
 * to end before the run's music begins.
 */
#include "Common/SoundLib.h"

#include <span>

#include "Runtime/Random.h"

namespace Zd::Common {

void SoundLib::GameStartSound() {
    Say({pibbo_219, pibbo_222, pibbo_223});
    Manager::Audio::OneShotBGM(BGMList::bgm006);
    StartRoutine(GameStartBgm());
}

Routine SoundLib::GameStartBgm() {
    while (Manager::Audio::IsPlayBGM(true)) co_await NextFrame();
    // Reached only once nothing plays any more, so the run's music does not cut into the start
    // track.
    ResumeGameSound();
}

void SoundLib::FireModeSound() {
    StopGameBgm();
    Play(SEList::se043);
    Manager::Audio::PlayBGM(BGMList::bgm007);
}

void SoundLib::RocketSound() {
    Play(SEList::se030);
    Play(SEList::se033, {pibbo_230});
    Manager::Audio::LoopSE(SEList::se034);
}

void SoundLib::StartDashSkillSound() {
    Play(SEList::se033, {pibbo_226});
    Manager::Audio::LoopSE(SEList::se034);
}

void SoundLib::MagnetSound() {
    Play(SEList::se030, {pibbo_232});
    Manager::Audio::LoopSE(SEList::se032);
}

void SoundLib::Play(SEList effect, Voices voices) {
    Manager::Audio::OneShotSE(effect);
    Say(voices);
}

void SoundLib::Play(JingleList jingle, Voices voices) {
    Manager::Audio::OneShotJingle(jingle);
    Say(voices);
}

void SoundLib::Say(Voices voices) {
    // An empty list stays silent, as there would be nothing to draw from.
    if (voices.size() > 0) Manager::Audio::PlayVOICE(Random::Scenery().Pick(std::span(voices)));
}

}  // namespace Zd::Common
