/*
 * Collects the files a job makes, and gives each sprite and sound a JSON fragment for the
 * package's index. A fragment is a complete object, such as {"sounds":{"tap":{"seconds":1.5}}}, so
 * that the publisher can merge those of a whole package.
 */
#include "Baker/Core/Products.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Baker {

namespace {

std::string IndexEntry(const char* section, const std::string& name, nlohmann::json description) {
    nlohmann::json entry;
    entry[section][name] = std::move(description);
    return entry.dump();
}

}  // namespace

Package Package::Bundle(std::string name) {
    // Takes unsigned char, since std::isalnum is undefined for negative values. The test also
    // keeps slashes and dots out of the path built from the name.
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    if (name.empty() || !std::ranges::all_of(name, isPlain)) {
        throw std::invalid_argument("\"" + name + "\" cannot be the name of a bundle");
    }
    // "Gacha" and "gacha" thus become the same package, "bundles/gacha".
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return {"bundles/" + name};
}

void Products::AddFile(Package package, std::string path, std::string bytes) {
    products_.push_back({std::move(package), std::move(path), std::move(bytes)});
}

void Products::AddLayout(Package package, const std::string& name, std::string xml) {
    AddFile(std::move(package), "layouts/" + name + ".xml", std::move(xml));
}

void Products::AddSprite(Package package, const std::string& name, std::string png, const SpriteInfo& info) {
    nlohmann::json description{{"size", info.size}, {"pixels", info.pixels}};
    // Border and repeat are written only when set, so a missing one means no border or no repeat.
    if (info.border) description["border"] = *info.border;
    if (info.repeat) description["repeat"] = true;
    AddFile(std::move(package), "sprites/" + name + ".png", std::move(png));
    // AddFile has just appended the product, so back() is this sprite.
    products_.back().index = IndexEntry("sprites", name, std::move(description));
}

void Products::AddSound(Package package, const std::string& name, std::string wav, double seconds) {
    AddFile(std::move(package), "sounds/" + name + ".wav", std::move(wav));
    products_.back().index = IndexEntry("sounds", name, {{"seconds", seconds}});
}

}  // namespace Baker
