#pragma once

// The assets that are built into the game, by name. Provided from outside, like a device service.

#include <string_view>

#include "Engine/Assets/Asset.h"

namespace Engine {

class Package;

class Resources {
public:
    explicit Resources(std::shared_ptr<Package> package) : package_(std::move(package)) {}

    // For assets that may be absent.
    static Package& BuiltIn();

    // Each throws MissingAssetError if there is no such asset.
    static Sprite GetSprite(std::string_view name);
    static AudioClip GetSound(std::string_view name);
    static Layout GetLayout(const std::string& name);
    static std::string GetText(const std::string& path);

private:
    std::shared_ptr<Package> package_;
};

}  // namespace Engine
