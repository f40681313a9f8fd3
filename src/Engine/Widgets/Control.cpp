/*
 * Turns pointer events into presses, releases and taps, and tints the graphic to match
 * `interactable_`. OnPress stores in `pressTaken_` whether the control was usable, and the release
 * and click that follow go by that.
 */
#include "Engine/Widgets/Control.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Graphic.h"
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
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // The walk starts at the control's own object, and a group that is itself disabled blocks
    // nothing.
    for (Ref<Object> above = GetObject(); above; above = above->Parent()) {
        const auto group = above->FindComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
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
    // Usability is not asked again, so a press that was reported gets its release even if the
    // control was switched off meanwhile.
    if (pressTaken_) onRelease.OnNext();
}

void Control::OnClick(const PointerEvent& event) {
    if (pressTaken_ && IsUsable()) Tapped(event);
}

void Control::RefreshTint() const {
    // This follows the control's own flag; a canvas group that blocks it does not change the tint.
    if (const auto graphic = TargetGraphic()) graphic->tint = interactable_ ? Color() : disabledColor_;
}

Ref<Graphic> Control::TargetGraphic() const {
    return GetObject()->FindComponentInChildren<Graphic>();
}

}  // namespace Engine
