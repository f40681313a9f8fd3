#pragma once

// Two-state buttons such as tabs and switches, and radio groups of them.

#include "Common/Prelude.h"

namespace Zd::UI {

// Lies beside a ButtonOnClick and an Image, which shows imageOn or imageOff. Children named "on" and "off" show in
// their state only. An On button is dead unless isClickToStateOn is set.
class ButtonImageOnOff : public Component {
public:
    NAMED_MEMBER_ENUM(ButtonState, On, Off);

    ButtonState buttonState = ButtonState::On;
    // The state before and after a toggle.
    Subject<ButtonState> onPreUpdateState;
    Subject<ButtonState> onPostUpdateState;

    // These three change neither the picture nor notify. With isExchange the other state is taken.
    void UpdateState(ButtonState state, bool isExchange);
    void UpdateStateOn();
    void UpdateStateOff();

    // UpdateState and then a toggle, so RefreshState(state, true) ends in `state` as a click would.
    void RefreshState(ButtonState state, bool isExchange);

    void UpdateImage() const;
    void UpdateImageAndNativeSize() const;

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void Toggle();

    bool isClickToStateOn_ = false;
    Sprite imageOn_;
    Sprite imageOff_;
};

// Its members are the on/off buttons under it.
class ButtonImageOnOffGroup : public Component {
public:
    std::vector<Ref<ButtonImageOnOff>> buttons;

private:
    void Configure(const LayoutNode& node) override { node.Read("isRadio", isRadio_); }
    void Awake() override;
    void SwitchAllOff() const;

    bool isRadio_ = true;
};

}  // namespace Zd::UI
