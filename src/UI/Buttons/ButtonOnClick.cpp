/*
 * Adds feedback to the base button: a press shrinks it and may start repeated clicks, and a
 * release restores the size and stops them.
 */
#include "UI/Buttons/ButtonOnClick.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/Widgets/Button.h"
#include "Service/ButtonService.h"

namespace Zd::UI {
namespace {

constexpr float pressedScale = 0.85F;
constexpr float scaleSeconds = 0.2F;
constexpr double repeatSeconds = 0.15;

}  // namespace

REGISTER_COMPONENT(ButtonOnClick);

void ButtonOnClick::Configure(const LayoutNode& node) {
    ButtonBase::Configure(node);
    node.Read("isScale", isScale_);
    node.Read("isChildReflection", isChildReflection_);
    node.Read("isPressing", isPressing_);
    node.Read("disabledColor", disabledColor_);
}

void ButtonOnClick::OnAwake() {
    // Taken before any press, so scaling is relative to the layout: a resting scale of 2 shrinks
    // to 1.7.
    restingScale_ = GetTransform().LocalScale();
    button->SetDisabledColor(disabledColor_);
    if (isChildReflection_) Watch(bInteractable, [this](bool interactable) { TintChildren(interactable); });

    Watch(button->onPress, [this] {
        ScaleTo(pressedScale);
        if (isPressing_) repeat_ = StartRoutine(RepeatWhileHeld());
    });
    Watch(button->onRelease, [this] {
        ScaleTo(1);
        repeat_.Stop();
    });
}

void ButtonOnClick::ScaleTo(float scale) {
    if (!isScale_) return;
    // A quick release would otherwise leave two tweens working on the same scale. The new one
    // ignores the time scale, so it also runs in a paused game.
    scaling_.Kill();
    scaling_ = Tweens::Scale(this, restingScale_ * scale, scaleSeconds).SetUnscaled();
}

void ButtonOnClick::TintChildren(bool interactable) const {
    for (const Ref<Graphic>& graphic : GetObject()->FindComponentsInChildren<Graphic>(true)) {
        // Overwrites any tint that a child had of its own.
        graphic->tint = interactable ? Color{} : disabledColor_;
    }
}

// The repeats pass neither the throttle nor the guard.
Routine ButtonOnClick::RepeatWhileHeld() {
    // The first repeat comes 0.15 s after the press. A refusal by the filter skips one round but
    // does not end the loop.
    while (true) {
        co_await Delay(repeatSeconds);
        if (!OnClickFilter()) continue;
        Manager::Button::Click();
        OnClick();
    }
}

}  // namespace Zd::UI
