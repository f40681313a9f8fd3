#pragma once

// A control that a tap turns on and off. Under it, "checkmark" shows while it is on and "offMark" while it is off.
// Of the toggles under a ToggleGroup at most one is on, and a tap cannot turn that one off.

#include "Engine/Widgets/Control.h"
#include "Runtime/Property.h"

namespace Engine {

class ToggleGroup : public Component {};

class Toggle : public Control {
    Property<bool> isOn_;

public:
    const Property<bool>& isOn = isOn_;
    void SetIsOn(bool on);

protected:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void Tapped(const PointerEvent& event) override;

private:
    Ref<ToggleGroup> Group() const { return GetObject()->FindComponentInParent<ToggleGroup>(); }
};

}  // namespace Engine
