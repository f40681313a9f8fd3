/*
 * Plays clips on three kinds of source: a single one, a fixed set for one-shots, and loop sources
 * made at first use and kept by bare clip name. Awake must run before the other methods, which use
 * the sources unchecked. The level and mute are held by the sources themselves, so a loop that
 * starts copies them from the single source.
 */
#include "Corvane/Audio/EffectChannel.h"

namespace Corvane::Service {
namespace {

using namespace Engine;

// A built-in clip's name begins with its folder.
std::string BareName(const AudioClip& clip) {
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole name stays. "a/hit"
    // gives "hit".
    return clip->name.substr(clip->name.rfind('/') + 1);
}

void Begin(const Ref<AudioSource>& source, const AudioClip& clip) {
    source->clip = clip;
    source->Play();
}

}  // namespace

void EffectChannel::Awake() {
    single_ = GetObject()->AddComponent<AudioSource>();
    // A pool size of 0 still makes one source, since OneShot then plays everything on the front
    // one.
    oneShots_.resize(std::max(poolSize_, 1));
    for (Source& source : oneShots_) source = GetObject()->AddComponent<AudioSource>();
    SetVolume(0);
}

void EffectChannel::Play(const AudioClip& clip) const {
    Begin(single_, clip);
}

void EffectChannel::OneShot(const AudioClip& clip) const {
    if (poolSize_ == 0) return oneShots_.front()->PlayOneShot(clip, oneShots_.front()->Volume());
    const auto idle = std::ranges::find_if(oneShots_, [](const Source& source) { return !source->IsPlaying(); });
    if (idle != oneShots_.end()) Begin(*idle, clip);
}

void EffectChannel::Loop(const AudioClip& clip) {
    Source& source = loops_[BareName(clip)];
    // The lookup has just left an empty entry for a new name. Clips with the same bare name share
    // one source.
    if (!source) source = GetObject()->AddComponent<AudioSource>();
    if (source->IsPlaying()) return;
    source->loop = true;
    source->SetVolume(single_->Volume());
    source->SetMute(single_->IsMute());
    Begin(source, clip);
}

void EffectChannel::Stop() {
    single_->Stop();
    for (const auto& [name, source] : loops_) source->Stop();
}

void EffectChannel::Stop(const std::string& clipName) {
    if (IsSingle(clipName)) single_->Stop();
    if (loops_.contains(clipName)) loops_.at(clipName)->Stop();
}

bool EffectChannel::IsSingle(const std::string& clipName) const {
    // The name is read only while the source plays, so a clip is set by then.
    return single_->IsPlaying() && BareName(single_->clip) == clipName;
}

bool EffectChannel::IsPlaying(const std::string& clipName) const {
    return IsSingle(clipName) || (loops_.contains(clipName) && loops_.at(clipName)->IsPlaying());
}

void EffectChannel::SetVolume(float volume) const {
    single_->SetVolume(volume);
    for (const Source& source : oneShots_) source->SetVolume(volume);
}

void EffectChannel::SetMute(bool mute) const {
    single_->SetMute(mute);
    for (const Source& source : oneShots_) source->SetMute(mute);
}

}  // namespace Corvane::Service
