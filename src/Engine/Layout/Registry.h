#pragma once

// The components that layouts can name. Each registers in its own source file: REGISTER_COMPONENT(ModalExample);

#include <string_view>

#include "Engine/Core/Component.h"

namespace Engine {

class ComponentRegistry {
public:
    using Factory = std::shared_ptr<Component> (*)();

    template <class T>
    static bool Add(const char* name) {
        return Add(name, []() -> std::shared_ptr<Component> { return std::make_shared<T>(); });
    }

    // Null for an unknown name.
    static std::shared_ptr<Component> Create(std::string_view name);

private:
    static bool Add(const char* name, Factory factory);
};

}  // namespace Engine

#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool registered##Type = ::Engine::ComponentRegistry::Add<Type>(#Type)
