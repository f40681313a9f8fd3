#pragma once

// Sound, by catalogue member. A clip that must be downloaded plays when it arrives, and meanwhile the IsPlay queries
// answer true. While the services are stopped nothing plays.

#include "Audio/SoundLists.h"
#include "Common/Prelude.h"

namespace Zd::Config::Audio {

inline constexpr float defaultVolumeBGM = 1, defaultVolumeSE = 1, defaultVolumeVoice = 1;
inline constexpr float maxVolumeBGM = 0.5F, maxVolumeSE = 1, maxVolumeVoice = 0.5F;

}  // namespace Zd::Config::Audio

namespace Zd::Service::Manager::Audio {

void PlayBGM(BGMList audio);
void OneShotBGM(BGMList audio);
void FadeInBGM(BGMList audio, float fadeTime);
void CrossfadeBGM(BGMList audio, float fadeTime);
void FadeOutBGM(float fadeTime);
void StopBGM();
void PauseBGM();
void UnPauseBGM();
bool IsPlayBGM(bool isOneShot = false);

// Play replaces the last that was played so; one-shots overlap, and no Stop ends them.
void PlaySE(SEList audio);
void OneShotSE(SEList audio);
void LoopSE(SEList audio);
void StopSE();
void StopSE(SEList audio);
bool IsPlaySE();
bool IsPlaySE(SEList audio);

void PlayJingle(JingleList audio);
void OneShotJingle(JingleList audio);
void LoopJingle(JingleList audio);
void StopJingle();
void StopJingle(JingleList audio);
bool IsPlayJingle();

void PlayVOICE(VoiceList audio);
void StopVOICE();

// From 0 to 10. The effects' volume is the jingles' too.
void VolumeBGM(int volumePercent);
void VolumeSE(int volumePercent);
void VolumeVOICE(int volumePercent);

void MuteBGM(bool mute);
void MuteSE(bool mute);
void MuteVOICE(bool mute);

}  // namespace Zd::Service::Manager::Audio
