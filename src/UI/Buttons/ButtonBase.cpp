/*
 * Copies the two flags to the engine's Button and filters its taps on their way to OnClick.
 * OnAwake runs last, so subclasses find `button` set.
 */
#include "UI/Buttons/ButtonBase.h"

#include "Engine/Widgets/Button.h"
#include "Service/ButtonService.h"

namespace Zd::UI {

void ButtonBase::Configure(const LayoutNode& node) {
    node.Read("interval", barrageIntervalMillSeconds_);
    bInteractable = node.Get("interactable", true);
}

void ButtonBase::Awake() {
    button = GetObject()->GetOrAddComponent<Button>();
    Watch(bInteractable, [this](bool interactable) { button->SetInteractable(interactable); });
    Watch(bEnabled, [this](bool enabled) { button->SetEnabled(enabled); });
    // 300 ms become 0.3 s. A tap refused below has still started this throttle, but leaves the
    // shared guard open.
    Watch(button->onClick.ThrottleFirst(barrageIntervalMillSeconds_ / 1000.0), [this] {
        if (!Manager::Button::IsClick() || !OnClickFilter()) return;
        Manager::Button::Click(barrageIntervalMillSeconds_);
        OnClick();
    });
    OnAwake();
}

}  // namespace Zd::UI
