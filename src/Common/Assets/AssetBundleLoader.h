#pragma once

// Loads assets from the server's bundles by path. The first segment of a path names the bundle and the last, without
// its extension, the asset; case does not matter.

#include "Common/Prelude.h"

namespace Zd::Common {

namespace AssetDeliveryManager {

// Sets where bundles come from. AssetBundleLoader::Initialize follows, after every init.
void Initialize(const std::string& assetbundleURL, const std::string& abVersion, const std::string& subDirectory = "");

}  // namespace AssetDeliveryManager

namespace AssetBundleRegistry {

void UnloadAll();
// Also from the disk.
void ClearDownloadCache();

}  // namespace AssetBundleRegistry

namespace AssetBundleLoader {

// Unloads every bundle and fetches the manifest of the present asset version.
Task<> Initialize();

// T is Sprite, AudioClip or Layout. A load always ends, at once if the bundle is loaded and within the time limit of a
// download otherwise. It yields an empty handle if the download fails, or if there is no such asset, which it reports.
template <class T>
Task<T> LoadAssetAsync(std::string path);

// The whole bundle; tells whether it is loaded.
Task<bool> LoadBundleAsync(std::string path);

}  // namespace AssetBundleLoader
}  // namespace Zd::Common
