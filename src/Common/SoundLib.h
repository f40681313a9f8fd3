/*
 * Turns events of the game into calls on the audio manager, most of them through Play, which
 * starts an effect or a jingle and then hands a list of voices to Say. Loops and background music
 * are driven directly, and a loop has a stop cue of its own that the caller must pair with its
 * start. The class has no fields: what is sounding is known to the audio manager alone.
 */
#pragma once

// Every sound of the run, the revival, the tutorial and the result as a named cue, so that no rule names a clip.

#include "Model/Munchel.h"
#include "Service/Manager/Audio.h"

namespace Zd::Common {

// Only GameStartSound needs an instance, because it starts a routine. The other cues are static
// and can be called from anywhere.
class SoundLib : public Component {
    using enum VoiceList;

public:
    // ---- The run

    // The start music, and the run's when that has ended.
    void GameStartSound();
    // GameStartBgm ends with this call too, so the clip of the run's music is named in one place.
    static void ResumeGameSound() { Manager::Audio::PlayBGM(BGMList::bgm004); }
    // FireModeSound calls this first and then starts its own music.
    static void StopGameBgm() { Manager::Audio::FadeOutBGM(0.2F); }
    static void FireModeSound();
    // Starts nothing in its place: the run's music comes back through ResumeGameSound, a separate
    // call.
    static void StopFireModeSound() { Manager::Audio::StopBGM(); }

    // These three start a loop.
    static void RocketSound();
    // Loops the same clip as RocketSound, so StopRocketSound is what ends it.
    static void StartDashSkillSound();
    static void MagnetSound();
    // Works by clip and not by cause: a rocket and a start dash both loop se034, and this ends
    // either.
    static void StopRocketSound() { Manager::Audio::StopSE(SEList::se034); }
    // Only the loop needs a stop. The se030 that MagnetSound plays first is a one-shot.
    static void StopMagnetSound() { Manager::Audio::StopSE(SEList::se032); }

    // Each kind other than raibow falls to se024, so a new kind has a sound without a change here.
    static void MunchelSound(MunchelKind kind) { Play(kind == MunchelKind::raibow ? SEList::se025 : SEList::se024); }
    // A count of 2 gives pibbo_288 and 1 gives pibbo_289. Any other count, 3 as well as 0, gives
    // pibbo_290.
    static void PauseCountSound(int count) {
        if (count == 2) return Say({pibbo_288});
        Say({count == 1 ? pibbo_289 : pibbo_290});
    }
    static void JumpSound() { Play(SEList::se014, {pibbo_244, pibbo_245, pibbo_246, pibbo_247}); }
    static void DoubleJumpSound() { Play(SEList::se015, {pibbo_248, pibbo_249}); }
    // Without a list of voices the effect plays alone.
    static void LandingSound() { Play(SEList::se019); }
    static void RollOverSound() { Play(SEList::se016, {pibbo_255, pibbo_256, pibbo_257, pibbo_258}); }
    static void LaneMovingSound() { Play(SEList::se017); }
    static void SideCollideSound() { Play(SEList::se018, {pibbo_250, pibbo_251, pibbo_252}); }
    static void LoockBackSound() { Say({pibbo_261}); }
    static void SpringJumpSound() { Play(SEList::se037, {pibbo_265, pibbo_266}); }
    static void DashSound() { Play(SEList::se038, {pibbo_225, pibbo_229}); }
    static void BoosterSound() { Play(SEList::se030, {pibbo_184}); }
    static void TreasureItemSound() { Play(SEList::se031, {pibbo_184}); }
    static void SpeedUpGaugeSound() { Play(SEList::se039, {pibbo_279}); }
    static void GameOverSound() { Play(SEList::se020, {pibbo_269, pibbo_270}); }
    static void PauseSound() { Say({pibbo_285, pibbo_286}); }
    // The effect is that of GameOverSound; only the voice tells the two apart.
    static void TamberloSoulDamageSound() { Play(SEList::se020, {pibbo_268}); }

    // ---- The revival

    static void RevivalModalSound() { Say({pibbo_291, pibbo_292}); }
    static void RevivalStartSound() { Play(SEList::se042, {pibbo_281, pibbo_284}); }
    // Buttons have a cue each even where they share a clip, so the sound of one can change without
    // touching the others.
    static void ResultButtonSound() { Play(SEList::se001); }
    static void VideoButtonSound() { Play(SEList::se001); }
    static void VideoWatchButtonSound() { Play(SEList::se001); }
    static void VideoCancelButtonSound() { Play(SEList::se003); }
    static void OveluneModalSound() { Play(SEList::se009); }
    static void OveluneModalOKSound() { Play(SEList::se009); }
    static void OveluneModalCancelSound() { Play(SEList::se003); }
    static void ShopFromOveluneModalSound() { Play(SEList::se009); }

    // ---- The tutorial

    static void TutorialStartBgm() { Manager::Audio::PlayBGM(BGMList::bgm005); }
    static void StopTutorialGameBgm() { StopGameBgm(); }
    // Plays the effect alone and, unlike FireModeSound, leaves the background music as it is.
    static void TutorialFireModeSound() { Play(SEList::se043); }
    static void TutorialSkipButtonSound() { Play(SEList::se002); }

    // ---- The result

    static void ResultNormalScoreSound() { Play(JingleList::jingle004, {pibbo_298, pibbo_299}); }
    static void ResultHighScoreSound() { Play(JingleList::jingle005, {pibbo_293, pibbo_295, pibbo_296, pibbo_297}); }
    static void ResultScoreDetailsButtonSound() { Play(SEList::se009); }
    static void ResultScoreDetailsCloseButtonSound() { Play(SEList::se003); }
    static void ResultShareButtonSound() { Play(SEList::se001); }
    static void ResultOkButtonSound() { Play(SEList::se001); }
    static void ResultMissionClearSound() { Play(JingleList::jingle006, {pibbo_106, pibbo_107, pibbo_108}); }
    static void ResultMissionClearOkButtonSound() { Play(SEList::se001); }
    static void ResultUserLevelUpSound() { Play(JingleList::jingle007, {pibbo_045}); }
    static void ResultUserLevelUpOkButtonSound() { Play(SEList::se001); }
    static void ResultVideoWatchingCompleteSound() { Say({pibbo_094}); }
    static void ResultVideoWatchingCompleteOkButtonSound() { Play(SEList::se001); }
    // Shares its jingle with ResultMissionClearSound and differs in the voices.
    static void ResultTreasureClearSound() { Play(JingleList::jingle006, {pibbo_208, pibbo_209}); }
    static void ResultTreasureClearOkButtonSound() { Play(SEList::se001); }

private:
    // One of them is drawn.
    using Voices = std::initializer_list<VoiceList>;

    // The default makes the voice optional for effects. The jingle overload has none, so a jingle
    // cue must name its voices.
    static void Play(SEList effect, Voices voices = {});
    static void Play(JingleList jingle, Voices voices);
    // The list refers to an array that lives only until the caller's expression ends, so the voice
    // has to be drawn during the call and the list must not be kept.
    static void Say(Voices voices);

    Routine GameStartBgm();
};

}  // namespace Zd::Common
