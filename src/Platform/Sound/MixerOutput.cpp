#include "Platform/Sound/MixerOutput.h"

#include <dlfcn.h>

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform {
namespace {

// The baked sounds' own format, so that loading one converts nothing.
constexpr int sampleRate = 22050;
constexpr int bufferSamples = 512;
constexpr int channelCount = 48;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// NOLINTNEXTLINE(cert-dcl50-cpp): the sound library gives the signature.
void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA would fill the terminal with complaints, though the game just runs silent.
void QuietenAlsa() {
    using Handler = void(const char* file, int line, const char* function, int error, const char* format, ...);
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY);
    auto* setHandler = reinterpret_cast<int (*)(Handler*)>(alsa ? ::dlsym(alsa, "snd_lib_error_set_handler") : nullptr);
    if (setHandler) setHandler(IgnoreComplaint);
}

}  // namespace

// When its clip has ended, its channel may pass to another voice; from then on it does nothing.
class MixerOutput::Channel : public Voice {
public:
    Channel(const Channel*& owner, int number, std::shared_ptr<Mix_Chunk> chunk)
        : owner_(owner), number_(number), chunk_(std::move(chunk)) {
        owner_ = this;
    }

    ~Channel() override {
        if (owner_ != this) return;
        Mix_HaltChannel(number_);
        owner_ = nullptr;
    }

    void SetVolume(float volume) override {
        if (owner_ == this) Mix_Volume(number_, MixerVolume(volume));
    }

    void SetPaused(bool paused) override {
        if (owner_ == this) paused ? Mix_Pause(number_) : Mix_Resume(number_);
    }

private:
    const Channel*& owner_;
    int number_;
    std::shared_ptr<Mix_Chunk> chunk_;
};

MixerOutput::MixerOutput() : owners_(channelCount) {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    open_ = Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) == 0;
    open_ ? static_cast<void>(Mix_AllocateChannels(channelCount)) : SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerOutput::~MixerOutput() {
    if (!open_) return;
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<MixerOutput::Voice> MixerOutput::Play(const Engine::AudioClip& clip, bool loop, float volume) {
    const int number = open_ ? Mix_GroupAvailable(-1) : -1;
    if (number < 0) return nullptr;
    const std::shared_ptr<Mix_Chunk> chunk = Decoded(clip);
    Mix_Volume(number, MixerVolume(volume));
    if (Mix_PlayChannel(number, chunk.get(), loop ? -1 : 0) < 0) return nullptr;
    return std::make_unique<Channel>(owners_[static_cast<std::size_t>(number)], number, chunk);
}

void MixerOutput::SetSilenced(bool silenced) const {
    if (open_) Mix_MasterVolume(silenced ? 0 : MIX_MAX_VOLUME);
}

std::shared_ptr<Mix_Chunk> MixerOutput::Decoded(const Engine::AudioClip& clip) {
    if (const auto found = chunks_.find(clip.Shared()); found != chunks_.end()) return found->second;
    std::erase_if(chunks_, [](const auto& entry) { return entry.first.expired(); });

    const std::string file = clip->Read();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!chunk) throw Engine::MissingAssetError("The sound " + clip->name + " cannot be read: " + Mix_GetError());
    return chunks_[clip.Shared()] = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

}  // namespace Platform
