/*
 * Switches a flag by tap or code and shows it through two optional marks. Within a group, SetIsOn
 * first turns the others off.
 */
#include "Engine/Widgets/Toggle.h"

#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Configure(const LayoutNode& node) {
    Control::Configure(node);
    isOn_ = node.Get("isOn", false);
}

void Toggle::Awake() {
    Control::Awake();
    Watch(isOn, [this](bool on) {
        if (const auto mark = GetObject()->Find("checkmark")) mark->SetActive(on);
        if (const auto mark = GetObject()->Find("offMark")) mark->SetActive(!on);
    });
}

void Toggle::SetIsOn(bool on) {
    if (const auto group = Group(); group && on) {
        // The calls for the others pass false and so skip this branch, which ends the recursion.
        // Toggles that belong to a different group are left alone.
        for (const auto& other : group->GetObject()->FindComponentsInChildren<Toggle>(true)) {
            if (other.Get() != this && other->Group() == group) other->SetIsOn(false);
        }
    }
    isOn_ = on;
}

void Toggle::Tapped(const PointerEvent& /*event*/) {
    // In a group a tap always asks for on; elsewhere it flips the state.
    SetIsOn(!isOn || Group());
}

}  // namespace Engine
