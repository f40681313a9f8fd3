#include "Engine/Widgets/Control.h"

#include "Engine/Layout/LayoutNode.h"

namespace Engine {

void Control::Configure(const LayoutNode& node) {
    node.Read("interactable", interactable_);
    node.Read("disabledColor", disabledColor_);
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshTint();
}

bool Control::IsUsable() const {
    return interactable_ && IsActiveAndEnabled();
}

void Control::SetDisabledColor(Color color) {
    disabledColor_ = color;
    RefreshTint();
}

void Control::OnPress(const PointerEvent& /*event*/) {
    pressTaken_ = IsUsable();
    if (pressTaken_) onPress.OnNext();
}

void Control::OnRelease(const PointerEvent& /*event*/) {
    if (pressTaken_) onRelease.OnNext();
}

void Control::OnClick(const PointerEvent& event) {
    if (pressTaken_ && IsUsable()) Tapped(event);
}

void Control::RefreshTint() const {}

}  // namespace Engine
