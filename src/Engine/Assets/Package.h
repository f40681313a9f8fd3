#pragma once

// A set of baked assets: the built-in resources or one bundle. docs/assets.md describes its files.

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"

namespace Engine {

class LayoutTemplates;

class Package : public std::enable_shared_from_this<Package> {
public:
    // Throws if the package's index cannot be read. `templateFiles` are the paths of its layout templates.
    Package(FileReader reader, std::vector<std::string> templateFiles = {});
    ~Package();

    static std::shared_ptr<Package> OpenFolder(const std::filesystem::path& folder);

    // Each is empty if the package has no such asset. A broken layout throws LayoutError.
    Sprite FindSprite(std::string_view name) const;
    AudioClip FindSound(std::string_view name) const;
    Layout FindLayout(const std::string& name);
    std::optional<std::string> FindText(const std::string& path) const { return reader_(path); }

    std::vector<Sprite> Sprites() const;
    const std::vector<std::string>& TemplateFiles() const { return templateFiles_; }
    const LayoutTemplates& Templates();

private:
    void ReadIndex();

    FileReader reader_;
    std::vector<std::string> templateFiles_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, AudioClip, std::less<>> sounds_;
    std::map<std::string, std::weak_ptr<const LayoutNode>> layouts_;
    std::unique_ptr<LayoutTemplates> templates_;
};

}  // namespace Engine
