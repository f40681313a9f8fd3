/*
 * Keeps the map from component names to the functions that make them.
 */
#include "Engine/Layout/Registry.h"

#include <map>

namespace Engine {
namespace {

// Made on first use, so registrations during static initialisation find it ready in whatever order
// the source files run.
auto& Factories() {
    static std::map<std::string_view, ComponentRegistry::Factory> factories;
    return factories;
}

}  // namespace

bool ComponentRegistry::Add(const char* name, Factory factory) {
    if (!Factories().emplace(name, factory).second) {
        throw InvalidOperationError(std::string("Two components are registered as ") + name);
    }
    return true;
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found != Factories().end() ? found->second() : nullptr;
}

}  // namespace Engine
