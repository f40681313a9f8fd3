/*
 * Keeps the enabled shields in the order they went up, so that Top can return the latest.
 */
#include "Engine/Input/InputShield.h"

#include "Engine/Layout/Registry.h"

namespace Engine {
namespace {

std::vector<Ref<InputShield>> raised;

}  // namespace

REGISTER_COMPONENT(InputShield);

Ref<InputShield> InputShield::Top() {
    // References that have become null must go first, or one could hide a shield below it.
    std::erase(raised, nullptr);
    return raised.empty() ? nullptr : raised.back();
}

void InputShield::OnEnable() {
    raised.emplace_back(this);
}

void InputShield::OnDisable() {
    std::erase(raised, this);
}

}  // namespace Engine
