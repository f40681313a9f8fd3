/*
 * Loads clips by their list member, either from the sounds built into the game or from asset
 * bundles. The Load overloads name the built-in members of their list, and LoadAudio picks the
 * source. Bundle clips are kept in one map until CacheReset, so Preload can fill it ahead of use.
 */
#include "Audio/AudioCommon.h"

#include <map>

#include "Common/Assets/AssetBundleLoader.h"

namespace Zd::Audio::AudioCommon {
namespace {

// The key is the name alone, so clips of different lists must not share one.
std::map<std::string, AudioClip> audioClips;

// The strings are taken by value because the coroutine may outlive the caller's.
Task<AudioClip> LoadAudio(std::string name, std::string localFolder, bool isLoadLocal) {
    if (name == "None") co_return AudioClip();
    if (isLoadLocal) co_return Resources::GetSound(localFolder + "/" + name);
    // The lookup adds an empty clip for a new name. If loading then fails, the entry stays empty
    // and the next call tries again.
    if (!audioClips[name]) {
        AudioClip clip = co_await AssetBundleLoader::LoadAssetAsync<AudioClip>(name);
        // Looked up afresh, since the map may have been cleared during the wait.
        audioClips[name] = std::move(clip);
    }
    co_return audioClips[name];
}

template <class List>
Task<AudioClip> LoadMember(List member, const char* localFolder, std::initializer_list<List> builtIn) {
    return LoadAudio(NameOf(member), localFolder, std::ranges::find(builtIn, member) != builtIn.end());
}

template <class List>
Task<> LoadInOrder(std::vector<List> members) {
    // One after another, so a member listed twice finds its clip already kept.
    for (const List member : members) co_await Load(member);
}

}  // namespace

Task<AudioClip> Load(BGMList member) {
    using enum BGMList;
    return LoadMember(member, "BGM", {bgm001, bgm005, BGM999});
}

Task<AudioClip> Load(SEList member) {
    using enum SEList;
    return LoadMember(member, "SE", {se001, se002, se003, se006, se009, se010, se068, SE999});
}

Task<AudioClip> Load(JingleList member) {
    return LoadMember(member, "Jingle", {JingleList::Jingle999});
}

Task<AudioClip> Load(VoiceList member) {
    using enum VoiceList;
    return LoadMember(member, "Voice", {pibbo_001, pibbo_003, pibbo_006, pibbo_010, pibbo_012, pibbo_151, Voice999});
}

void CacheReset() {
    audioClips.clear();
}

// The four lists load side by side, and each task holds its own copy of its list.
Task<> Preload(Clips clips) {
    return WhenAll(
        {LoadInOrder(clips.bgms), LoadInOrder(clips.jingles), LoadInOrder(clips.ses), LoadInOrder(clips.voices)});
}

}  // namespace Zd::Audio::AudioCommon
