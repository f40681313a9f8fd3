#pragma once

// Downloads asset bundles, keeps them on disk and in memory, and checks each against the manifest. A provided service.
// Whatever has been taken from a bundle keeps its files alive, also after the bundle has been unloaded.

#include <filesystem>
#include <map>

#include "Engine/Assets/Package.h"
#include "Runtime/Bytes.h"
#include "Runtime/Task.h"

namespace Platform {

class Bundles {
public:
    using Bundle = std::shared_ptr<Engine::Package>;

    explicit Bundles(std::filesystem::path cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

    // Unloads everything and fetches the manifest, which is the bundle `manifestName` under `baseUrl`. If that fails,
    // the next load tries again.
    Runtime::Task<> Initialize(std::string baseUrl, std::string manifestName);

    // The bundle, with those it depends on; at once if it is loaded. Null if it cannot be fetched now, and it may then
    // be asked for again. Throws MissingAssetError if the manifest does not list it.
    Runtime::Task<Bundle> Load(std::string name);

    void UnloadAll();
    void ClearCache() const;

private:
    struct Listing {
        std::string sha256;
        std::vector<std::string> dependencies;
    };

    // What belongs to one Initialize. Downloads that are still running when the next comes finish into the old one.
    struct Source {
        std::string baseUrl;
        std::string manifestName;
        std::optional<std::map<std::string, Listing>> manifest;
        std::map<std::string, Runtime::Task<Bundle>> bundles;
    };

    static Runtime::Task<> FetchManifest(std::shared_ptr<Source> source);
    Runtime::Task<Bundle> Fetch(std::string name, std::string url, std::string sha256) const;

    std::filesystem::path cacheFolder_;
    std::shared_ptr<Source> source_;
};

}  // namespace Platform
