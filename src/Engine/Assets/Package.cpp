/*
 * Opens a set of assets through a reader function and finds them by name. The constructor reads
 * the index and makes all sprite and sound handles at once, without reading their files. Layouts
 * and templates are read and expanded on first demand. FindLayout passes shared_from_this() on, so
 * a package must be owned by a shared_ptr before a layout is asked of it.
 */
#include "Engine/Assets/Package.h"

#include <nlohmann/json.hpp>

#include "Engine/Assets/Resources.h"
#include "Engine/Layout/LayoutTemplates.h"
#include "Runtime/Files.h"

namespace Engine {
namespace {

template <class Vector>
Vector ReadVector(const nlohmann::json& numbers) {
    // Takes as many numbers as the vector has components. `at` throws if the list is shorter, and
    // further numbers are ignored.
    Vector vector(0);
    for (int i = 0; i < Vector::length(); ++i) numbers.at(i).get_to(vector[i]);
    return vector;
}

// Gives an empty asset for an unknown name, and unlike operator[] adds no entry to the map.
template <class Map>
typename Map::mapped_type Lookup(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : typename Map::mapped_type();
}

}  // namespace

std::string AssetFile::Read() const {
    if (auto contents = reader(path)) return std::move(*contents);
    throw MissingAssetError("The file \"" + path + "\" is missing.");
}

Package::Package(FileReader reader, std::vector<std::string> templateFiles)
    : reader_(std::move(reader)), templateFiles_(std::move(templateFiles)) {
    ReadIndex();
}

// Defined here, where LayoutTemplates is a complete type, as the unique_ptr needs that to delete
// it.
Package::~Package() = default;

std::shared_ptr<Package> Package::OpenFolder(const std::filesystem::path& folder) {
    const std::string templateFolder = "layouts/Templates/";
    std::vector<std::string> templateFiles;
    // With an error code the iterator does not throw if the folder cannot be opened; the loop then
    // runs zero times and the package has no templates.
    std::error_code noTemplates;
    for (const auto& entry : std::filesystem::directory_iterator(folder / templateFolder, noTemplates)) {
        templateFiles.push_back(templateFolder + entry.path().filename().string());
    }
    return std::make_shared<Package>([folder](const std::string& path) { return Runtime::TryReadFile(folder / path); },
                                     std::move(templateFiles));
}

void Package::ReadIndex() {
    const auto index = nlohmann::json::parse(AssetFile{"index", "index.json", reader_}.Read());
    // Kept in a variable because items() only refers to the object, which must outlive the loop.
    // An index without this section counts as having no sprites.
    const auto sprites = index.value("sprites", nlohmann::json::object());
    for (const auto& [name, entry] : sprites.items()) {
        sprites_[name] = Sprite(std::make_shared<SpriteData>(SpriteData{
            {name, "sprites/" + name + ".png", reader_},
            ReadVector<Vector2>(entry.at("size")),
            ReadVector<glm::ivec2>(entry.at("pixels")),
            entry.contains("border") ? ReadVector<Vector4>(entry["border"]) : Vector4(0),
            entry.value("repeat", false),
        }));
    }
    const auto sounds = index.value("sounds", nlohmann::json::object());
    for (const auto& [name, entry] : sounds.items()) {
        sounds_[name] = AudioClip(std::make_shared<AudioClipData>(
            AudioClipData{{name, "sounds/" + name + ".wav", reader_}, entry.at("seconds").get<float>()}));
    }
}

Sprite Package::FindSprite(std::string_view name) const {
    return Lookup(sprites_, name);
}

AudioClip Package::FindSound(std::string_view name) const {
    return Lookup(sounds_, name);
}

std::vector<Sprite> Package::Sprites() const {
    std::vector<Sprite> all;
    all.reserve(sprites_.size());
    for (const auto& [name, sprite] : sprites_) all.push_back(sprite);
    return all;
}

// A layout holds its package, so the package remembers it only while somebody uses it.
Layout Package::FindLayout(const std::string& name) {
    // A layout still in use is shared, not expanded again. Once its last user lets go, the weak
    // pointer is empty and the file is read anew.
    if (auto inUse = layouts_[name].lock()) return Layout(std::move(inUse));
    const std::optional<std::string> xml = reader_("layouts/" + name + ".xml");
    if (!xml) return {};
    // The templates come from the built-in package, whichever package the layout itself is in.
    Layout layout = Resources::BuiltIn().Templates().Expand(*xml, name, shared_from_this());
    layouts_[name] = layout.Shared();
    return layout;
}

const LayoutTemplates& Package::Templates() {
    if (templates_) return *templates_;
    // Filled in a local first, so that if a template is missing or broken, templates_ stays null
    // and the next call starts over.
    auto templates = std::make_unique<LayoutTemplates>();
    for (const std::string& path : templateFiles_) templates->Add(AssetFile{path, path, reader_}.Read(), path);
    templates_ = std::move(templates);
    return *templates_;
}

}  // namespace Engine
