/*
 * Plays and controls sound on the audio service's channels. A play request loads its clip in a
 * task that nobody waits for, and a small function then hands the clip to its channel, so a call
 * can return before its sound starts. Plain plays of music, effects and jingles also hold a shared
 * counter while they wait, which the IsPlay queries read. Stops, pauses, volumes and mutes go to
 * the channel at once. Without the service, requests do nothing and queries answer false.
 */
#include "Service/Manager/Audio.h"

#include "Audio/AudioCommon.h"
#include "Corvane/Audio/AudioService.h"

namespace Zd::Service::Manager::Audio {
namespace {

using Corvane::Service::AudioService;
using Use = std::function<void(AudioService&, const AudioClip&)>;

// A reference, not a copy, so each test sees whether the service is there at that moment.
const Ref<AudioService>& service = AudioService::instance;

// Each is shared by the Play requests of its kind that still wait for their clip.
using Pending = std::shared_ptr<const Unit>;
const Pending isLoadPlayBGM = std::make_shared<Unit>();
const Pending isLoadPlaySE = std::make_shared<Unit>();
const Pending isLoadPlayJingle = std::make_shared<Unit>();

// The constant itself holds one count, so two waiting requests make 3 and none makes 1.
bool IsWaiting(const Pending& pending) {
    return pending.use_count() > 1;
}

// The last parameter is never read: its copy in the coroutine's frame keeps the count up until the
// task ends, also when the load fails.
Task<> UseWhenLoaded(Task<AudioClip> loading, Use use, Pending /*heldWhileWaiting*/) {
    const AudioClip clip = co_await loading;
    // The service can stop during the load, so it is tested again here. An empty clip is dropped.
    if (clip && service) use(*service, clip);
}

template <class List>
void WithClip(List audio, Use use, const Pending& pending = {}) {
    if (service) Forget(UseWhenLoaded(AudioCommon::Load(audio), std::move(use), pending));
}

// Ten is the full level, not a hundred: music at 5 gives 5 * 0.1 * 0.5 = 0.25. Nothing is clamped
// here.
float Level(int volumePercent, float maximum) {
    return static_cast<float>(volumePercent) * 0.1F * maximum;
}

}  // namespace

void PlayBGM(BGMList audio) {
    WithClip(audio, [](AudioService& out, const AudioClip& clip) { out.bgm->Play(clip); }, isLoadPlayBGM);
}

void OneShotBGM(BGMList audio) {
    WithClip(audio, [](AudioService& out, const AudioClip& clip) { out.bgm->OneShot(clip); });
}

void FadeInBGM(BGMList audio, float fadeTime) {
    // The fade time is captured by value because the function can run after this call has
    // returned.
    WithClip(audio, [=](AudioService& out, const AudioClip& clip) { out.bgm->FadeIn(clip, fadeTime); });
}

void CrossfadeBGM(BGMList audio, float fadeTime) {
    WithClip(audio, [=](AudioService& out, const AudioClip& clip) { out.bgm->Crossfade(clip, fadeTime); });
}

void FadeOutBGM(float fadeTime) {
    if (service) service->bgm->FadeOut(fadeTime);
}

void StopBGM() {
    if (service) service->bgm->Stop();
}

void PauseBGM() {
    if (service) service->bgm->SetPaused(true);
}

void UnPauseBGM() {
    if (service) service->bgm->SetPaused(false);
}

bool IsPlayBGM(bool isOneShot) {
    // A plain play that waits for its clip counts whatever isOneShot says.
    return service && (IsWaiting(isLoadPlayBGM) || service->bgm->IsPlaying(isOneShot));
}

void PlaySE(SEList audio) {
    WithClip(audio, [](AudioService& out, const AudioClip& clip) { out.se->Play(clip); }, isLoadPlaySE);
}

void OneShotSE(SEList audio) {
    WithClip(audio, [](AudioService& out, const AudioClip& clip) { out.se->OneShot(clip); });
}

void LoopSE(SEList audio) {
    WithClip(audio, [](AudioService& out, const AudioClip& clip) { out.se->Loop(clip); });
}

void StopSE() {
    if (service) service->se->Stop();
}

void StopSE(SEList audio) {
    // The channel is asked for the clip by the name of its list member.
    if (service) service->se->Stop(NameOf(audio));
}

bool IsPlaySE() {
    return service && (IsWaiting(isLoadPlaySE) || service->se->IsPlaying());
}

bool IsPlaySE(SEList audio) {
    return service && service->se->IsPlaying(NameOf(audio));
}

void PlayJingle(JingleList audio) {
    WithClip(audio, [](AudioService& out, const AudioClip& clip) { out.jingle->Play(clip); }, isLoadPlayJingle);
}

void OneShotJingle(JingleList audio) {
    WithClip(audio, [](AudioService& out, const AudioClip& clip) { out.jingle->OneShot(clip); });
}

void LoopJingle(JingleList audio) {
    WithClip(audio, [](AudioService& out, const AudioClip& clip) { out.jingle->Loop(clip); });
}

void StopJingle() {
    if (service) service->jingle->Stop();
}

void StopJingle(JingleList audio) {
    if (service) service->jingle->Stop(NameOf(audio));
}

bool IsPlayJingle() {
    return service && (IsWaiting(isLoadPlayJingle) || service->jingle->IsPlaying());
}

void PlayVOICE(VoiceList audio) {
    WithClip(audio, [](AudioService& out, const AudioClip& clip) { out.voice->Play(clip); });
}

void StopVOICE() {
    if (service) service->voice->Stop();
}

void VolumeBGM(int volumePercent) {
    if (service) service->bgm->SetVolume(Level(volumePercent, Config::Audio::maxVolumeBGM));
}

void VolumeSE(int volumePercent) {
    if (!service) return;
    // Jingles have a channel of their own, so their volume must be set along with that of the
    // effects.
    service->se->SetVolume(Level(volumePercent, Config::Audio::maxVolumeSE));
    service->jingle->SetVolume(Level(volumePercent, Config::Audio::maxVolumeSE));
}

void VolumeVOICE(int volumePercent) {
    if (service) service->voice->SetVolume(Level(volumePercent, Config::Audio::maxVolumeVoice));
}

void MuteBGM(bool mute) {
    if (service) service->bgm->SetMute(mute);
}

void MuteSE(bool mute) {
    if (service) service->se->SetMute(mute);
}

void MuteVOICE(bool mute) {
    if (service) service->voice->SetMute(mute);
}

}  // namespace Zd::Service::Manager::Audio
