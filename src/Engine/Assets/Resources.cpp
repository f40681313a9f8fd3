/*
 * Looks up built-in assets in the package of the provided Resources, and turns the package's empty
 * results into errors. Each getter passes what it found through Demand.
 */
#include "Engine/Assets/Resources.h"

#include <fmt/format.h>

#include "Engine/Assets/Package.h"
#include "Runtime/Provided.h"

namespace Engine {
namespace {

// Works for asset handles and optionals alike, as both test false when empty.
template <class Found>
Found Demand(Found found, std::string_view kind, std::string_view name) {
    if (!found) throw MissingAssetError(fmt::format("There is no built-in {} \"{}\".", kind, name));
    return found;
}

}  // namespace

Package& Resources::BuiltIn() {
    return *Runtime::Provided<Resources>().package_;
}

Sprite Resources::GetSprite(std::string_view name) {
    return Demand(BuiltIn().FindSprite(name), "sprite", name);
}

AudioClip Resources::GetSound(std::string_view name) {
    return Demand(BuiltIn().FindSound(name), "sound", name);
}

Layout Resources::GetLayout(const std::string& name) {
    return Demand(BuiltIn().FindLayout(name), "layout", name);
}

std::string Resources::GetText(const std::string& path) {
    // Only an absent file throws; an empty one still fills the optional and gives an empty text.
    return *Demand(BuiltIn().FindText(path), "text", path);
}

}  // namespace Engine
