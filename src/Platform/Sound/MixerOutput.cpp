#include "Platform/Sound/MixerOutput.h"

#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Platform/LocalLibrary.h"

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
    int (*setHandler)(Handler*) = nullptr;
    if (LocalLibrary("libasound.so.2").Find(setHandler, "snd_lib_error_set_handler")) setHandler(IgnoreComplaint);
}

// SDL_mixer is opened with the sound, apart from the libraries that the game was linked with. Linked in, it and the
// decoders that it brings along lengthened the list that each of the graphics driver's many symbols is looked up in,
// and so the time to the first picture.
struct Mixer {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
};

// Nothing when the library or one of its functions is missing: the game then runs silent, as without a device.
std::optional<Mixer> OpenMixer() {
    const LocalLibrary library("libSDL2_mixer-2.0.so.0");
    Mixer mixer;
    const bool found =
        library.Find(mixer.OpenAudioDevice, "Mix_OpenAudioDevice") &&
        library.Find(mixer.AllocateChannels, "Mix_AllocateChannels") &&
        library.Find(mixer.CloseAudio, "Mix_CloseAudio") && library.Find(mixer.GroupAvailable, "Mix_GroupAvailable") &&
        library.Find(mixer.Volume, "Mix_Volume") && library.Find(mixer.MasterVolume, "Mix_MasterVolume") &&
        library.Find(mixer.PlayChannel, "Mix_PlayChannel") && library.Find(mixer.HaltChannel, "Mix_HaltChannel") &&
        library.Find(mixer.Pause, "Mix_Pause") && library.Find(mixer.Resume, "Mix_Resume") &&
        library.Find(mixer.LoadWAV_RW, "Mix_LoadWAV_RW") && library.Find(mixer.FreeChunk, "Mix_FreeChunk");
    return found ? std::optional(mixer) : std::nullopt;
}

// Opened once, by the first output.
const Mixer* TheMixer() {
    static const std::optional<Mixer> mixer = OpenMixer();
    return mixer ? &*mixer : nullptr;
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
        TheMixer()->HaltChannel(number_);
        owner_ = nullptr;
    }

    void SetVolume(float volume) override {
        if (owner_ == this) TheMixer()->Volume(number_, MixerVolume(volume));
    }

    void SetPaused(bool paused) override {
        if (owner_ == this) paused ? TheMixer()->Pause(number_) : TheMixer()->Resume(number_);
    }

private:
    const Channel*& owner_;
    int number_;
    std::shared_ptr<Mix_Chunk> chunk_;
};

MixerOutput::MixerOutput() : owners_(channelCount) {
    QuietenAlsa();
    const Mixer* mixer = TheMixer();
    if (!mixer || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    open_ = mixer->OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) == 0;
    open_ ? static_cast<void>(mixer->AllocateChannels(channelCount)) : SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerOutput::~MixerOutput() {
    if (!open_) return;
    chunks_.clear();
    TheMixer()->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<MixerOutput::Voice> MixerOutput::Play(const Engine::AudioClip& clip, bool loop, float volume) {
    const int number = open_ ? TheMixer()->GroupAvailable(-1) : -1;
    if (number < 0) return nullptr;
    const std::shared_ptr<Mix_Chunk> chunk = Decoded(clip);
    TheMixer()->Volume(number, MixerVolume(volume));
    if (TheMixer()->PlayChannel(number, chunk.get(), loop ? -1 : 0) < 0) return nullptr;
    return std::make_unique<Channel>(owners_[static_cast<std::size_t>(number)], number, chunk);
}

void MixerOutput::SetSilenced(bool silenced) const {
    if (open_) TheMixer()->MasterVolume(silenced ? 0 : MIX_MAX_VOLUME);
}

std::shared_ptr<Mix_Chunk> MixerOutput::Decoded(const Engine::AudioClip& clip) {
    if (const auto found = chunks_.find(clip.Shared()); found != chunks_.end()) return found->second;
    std::erase_if(chunks_, [](const auto& entry) { return entry.first.expired(); });

    const std::string file = clip->Read();
    Mix_Chunk* chunk = TheMixer()->LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!chunk) throw Engine::MissingAssetError("The sound " + clip->name + " cannot be read: " + Mix_GetError());
    return chunks_[clip.Shared()] = std::shared_ptr<Mix_Chunk>(chunk, TheMixer()->FreeChunk);
}

}  // namespace Platform
