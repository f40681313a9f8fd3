/*
 * Plays looping music on two sources that trade roles, and one-shot pieces on a third. Each fade
 * is a coroutine that passes the share done to a step function and then runs an end action. All
 * fades share the handle fade_, which Stop uses to end them and the others to see whether one
 * runs. The steps scale volumeBGM_ at the moment they run, not a level captured at the start.
 */
#include "Corvane/Audio/MusicChannel.h"

namespace Corvane::Service {
namespace {

using namespace Engine;

// The functions are taken by value because the coroutine outlives the call. For 1 second at steps
// of 0.25, step gets 0, 0.25, 0.5 and 0.75, then end runs. With 0 seconds only end runs, and
// nothing is divided by zero.
Routine RunFade(float seconds, std::function<void(float)> step, std::function<void()> end) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::step) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    end();
}

void Begin(const Ref<AudioSource>& source, const AudioClip& clip, float volume) {
    source->clip = clip;
    source->SetVolume(volume);
    source->Play();
}

}  // namespace

void MusicChannel::Awake() {
    // The list holds pointers so that the members themselves are assigned, not copies of them.
    for (Source* source : {&currentBGM_, &nextBGM_, &onShotBGM_}) *source = GetObject()->AddComponent<AudioSource>();
    currentBGM_->loop = nextBGM_->loop = true;
    SetVolume(0);
}

void MusicChannel::Play(const AudioClip& clip) {
    // A fade left running would go on changing the new piece's volume, and its end could stop that
    // piece.
    Stop();
    Begin(currentBGM_, clip, volumeBGM_);
}

void MusicChannel::Stop() {
    fade_.Stop();
    currentBGM_->Stop();
    // A crossfade cut short leaves this source playing, and SetVolume would keep returning early
    // because of it.
    nextBGM_->Stop();
}

void MusicChannel::SetPaused(bool paused) const {
    for (const Source& source : {currentBGM_, onShotBGM_}) paused ? source->Pause() : source->UnPause();
}

void MusicChannel::Fade(float seconds, std::function<void(float)> step, std::function<void()> end) {
    fade_ = StartRoutine(RunFade(seconds, std::move(step), std::move(end)));
}

void MusicChannel::FadeIn(const AudioClip& clip, float seconds) {
    Stop();
    Begin(currentBGM_, clip, 0);
    const auto raise = [this](float done) { currentBGM_->SetVolume(volumeBGM_ * done); };
    // The loop ends before the share reaches 1, so the end action sets the full level.
    Fade(seconds, raise, [raise] { raise(1); });
}

void MusicChannel::FadeOut(float seconds) {
    if (fade_.IsRunning()) return;
    const auto lower = [this](float done) { currentBGM_->SetVolume(volumeBGM_ * (1 - done)); };
    Fade(seconds, lower, [this] { currentBGM_->Stop(); });
}

void MusicChannel::Crossfade(const AudioClip& clip, float seconds) {
    if (fade_.IsRunning()) return;
    Begin(nextBGM_, clip, 0);
    const auto blend = [this](float done) {
        nextBGM_->SetVolume(volumeBGM_ * done);
        currentBGM_->SetVolume(volumeBGM_ * (1 - done));
    };
    Fade(seconds, blend, [this, blend] {
        blend(1);
        // After the swap nextBGM_ is the old piece. Stopping it before the swap would silence the
        // new one.
        std::swap(currentBGM_, nextBGM_);
        nextBGM_->Stop();
    });
}

// A crossfade reads the new level by itself.
void MusicChannel::SetVolume(float volume) {
    volumeBGM_ = volume;
    if (nextBGM_->IsPlaying()) return;
    currentBGM_->SetVolume(volume);
    onShotBGM_->SetVolume(volume);
    nextBGM_->SetVolume(0);
}

void MusicChannel::SetMute(bool mute) const {
    for (const Source& source : {currentBGM_, nextBGM_, onShotBGM_}) source->SetMute(mute);
}

}  // namespace Corvane::Service
