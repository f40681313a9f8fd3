#pragma once

// Handles to the pictures and sounds of a package. They carry the measures that logic needs; the file is read only
// when something is drawn or heard.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Runtime/Errors.h"

namespace Engine {

// Reads one file of a package, or yields nothing if it has none at that path. Any thread may call it.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

struct MissingAssetError : Runtime::Error {
    using Error::Error;
};

struct AssetFile {
    std::string name;
    std::string path;
    FileReader reader;

    std::string Read() const;
};

struct SpriteData : AssetFile {
    Vector2 size{0};       // in canvas units
    glm::ivec2 pixels{0};  // of the picture
    Vector4 border{0};     // for nine-slice drawing: left, top, right, bottom
    bool repeats = false;  // a tiling texture
};

struct AudioClipData : AssetFile {
    float seconds = 0;
};

// Shares an asset, or is empty. Following an empty one throws NullReferenceError.
template <class Data>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    const Data* operator->() const { return &Runtime::Required(data_); }
    const std::shared_ptr<const Data>& Shared() const { return data_; }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<const Data> data_;
};

class LayoutNode;

using Sprite = Asset<SpriteData>;
using AudioClip = Asset<AudioClipData>;
// A layout with its templates expanded, ready for Instantiate.
using Layout = Asset<LayoutNode>;

}  // namespace Engine
