/*
 * Turns an asset path into a bundle name and an asset name, loads the bundle and takes the asset
 * out of it. AssetDeliveryManager::Initialize has to set the base address before
 * AssetBundleLoader::Initialize passes it on. Failures end here as empty results, so callers test
 * the handle and need no catch.
 */
#include "Common/Assets/AssetBundleLoader.h"

#include "Platform/Bundles/Bundles.h"
#include "Runtime/Strings.h"

namespace Zd::Common {
namespace {

using Platform::Bundles;

constexpr auto assetBundleTargetDevice = "Android";

std::string baseAddress;

// "Icon/Sprites/a.png" gives "icon". A path without a slash is bundle and asset in one, so only
// then is the extension cut: "gacha_banner_3.png" gives "gacha_banner_3".
std::string BundleOf(const std::string& path) {
    const std::string first = ToLower(path.substr(0, path.find('/')));
    return Contains(path, "/") ? first : first.substr(0, first.rfind('.'));
}

std::string AssetOf(const std::string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    const std::string last = ToLower(path.substr(path.rfind('/') + 1));
    return last.substr(0, last.rfind('.'));
}

// The path is taken by value because the coroutine may outlive the caller's string.
Task<Bundles::Bundle> LoadBundleOf(std::string path) {
    try {
        co_return co_await Provided<Bundles>().Load(BundleOf(path));
    } catch (...) {
        ReportUnobserved();
        co_return nullptr;
    }
}

template <class T>
T Take(Package& bundle, const std::string& name) {
    if constexpr (std::is_same_v<T, Sprite>) {
        return bundle.FindSprite(name);
    } else if constexpr (std::is_same_v<T, AudioClip>) {
        return bundle.FindSound(name);
    } else {
        return bundle.FindLayout(name);
    }
}

}  // namespace

void AssetDeliveryManager::Initialize(const std::string& assetbundleURL, const std::string& abVersion,
                                      const std::string& subDirectory) {
    // The slash comes with the folder, so an empty subDirectory leaves no double slash in the
    // address.
    const std::string folder = subDirectory.empty() ? "" : "/" + subDirectory;
    baseAddress = Format("{0}/{1}{2}/{3}/", assetbundleURL, abVersion, folder, assetBundleTargetDevice);
}

void AssetBundleRegistry::UnloadAll() {
    Provided<Bundles>().UnloadAll();
}

void AssetBundleRegistry::ClearDownloadCache() {
    UnloadAll();
    Provided<Bundles>().ClearCache();
}

Task<> AssetBundleLoader::Initialize() {
    return Provided<Bundles>().Initialize(baseAddress, assetBundleTargetDevice);
}

template <class T>
Task<T> AssetBundleLoader::LoadAssetAsync(std::string path) {
    const Bundles::Bundle bundle = co_await LoadBundleOf(path);
    T asset;
    Guarded([&] {
        // A bundle that failed to load was reported in LoadBundleOf; only an asset missing from a
        // loaded bundle throws here, and Guarded keeps that from reaching the caller.
        if (bundle) asset = Take<T>(*bundle, AssetOf(path));
        if (bundle && !asset) throw MissingAssetError(Format("There is no asset \"{0}\".", path));
    });
    co_return asset;
}

// The template's body is visible only in this source, so each type that callers use must be
// instantiated here, or it will not link.
template Task<Sprite> AssetBundleLoader::LoadAssetAsync(std::string path);
template Task<AudioClip> AssetBundleLoader::LoadAssetAsync(std::string path);
template Task<Layout> AssetBundleLoader::LoadAssetAsync(std::string path);

Task<bool> AssetBundleLoader::LoadBundleAsync(std::string path) {
    co_return co_await LoadBundleOf(std::move(path)) != nullptr;
}

}  // namespace Zd::Common
