/*
 * Flips a button between On and Off at each click and redraws it. Toggle announces the old state,
 * changes it, updates the picture and announces the new one. A radio group listens to the first
 * announcement and switches all its buttons off before the clicked one takes its new state.
 */
#include "UI/Buttons/ButtonImageOnOff.h"

#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::UI {

REGISTER_COMPONENT(ButtonImageOnOff);
REGISTER_COMPONENT(ButtonImageOnOffGroup);

void ButtonImageOnOff::Configure(const LayoutNode& node) {
    node.Read("buttonState", buttonState);
    node.Read("isClickToStateOn", isClickToStateOn_);
    imageOn_ = node.Require<Sprite>("imageOn");
    imageOff_ = node.Require<Sprite>("imageOff");
}

void ButtonImageOnOff::Awake() {
    Watch(GetComponent<ButtonOnClick>()->onClick, [this] { Toggle(); });
    UpdateState(buttonState, false);
    UpdateImage();
}

void ButtonImageOnOff::UpdateStateOn() {
    buttonState = ButtonState::On;
    // bEnabled is used because it stops clicks without greying the button.
    if (!isClickToStateOn_) GetComponent<ButtonOnClick>()->bEnabled = false;
}

void ButtonImageOnOff::UpdateStateOff() {
    buttonState = ButtonState::Off;
    GetComponent<ButtonOnClick>()->bEnabled = true;
}

// (On, false) and (Off, true) lead to On; (On, true) and (Off, false) lead to Off.
void ButtonImageOnOff::UpdateState(ButtonState state, bool isExchange) {
    (state == ButtonState::On) != isExchange ? UpdateStateOn() : UpdateStateOff();
}

// With (On, true) the state first becomes Off, and the toggle then turns it On. With (On, false)
// it ends Off.
void ButtonImageOnOff::RefreshState(ButtonState state, bool isExchange) {
    UpdateState(state, isExchange);
    Toggle();
}

// A group switches this one off too when it hears of the toggle, so the state is read first.
void ButtonImageOnOff::Toggle() {
    const ButtonState before = buttonState;
    onPreUpdateState.OnNext(before);
    UpdateState(before, true);
    UpdateImage();
    onPostUpdateState.OnNext(ButtonState(buttonState));
}

void ButtonImageOnOff::UpdateImage() const {
    const bool on = buttonState == ButtonState::On;
    GetComponent<Image>()->SetSprite(on ? imageOn_ : imageOff_);
    // Both children are optional.
    if (const Ref<Object> look = GetObject()->Find("on")) look->SetActive(on);
    if (const Ref<Object> look = GetObject()->Find("off")) look->SetActive(!on);
}

void ButtonImageOnOff::UpdateImageAndNativeSize() const {
    UpdateImage();
    GetComponent<Image>()->SetNativeSize();
}

void ButtonImageOnOffGroup::Awake() {
    buttons = GetObject()->FindComponentsInChildren<ButtonImageOnOff>(true);
    if (!isRadio_) return;
    for (const auto& button : buttons) Watch(button->onPreUpdateState, [this] { SwitchAllOff(); });
}

// Does not go through Toggle, so onPreUpdateState is not sent again and this cannot call itself.
void ButtonImageOnOffGroup::SwitchAllOff() const {
    for (const auto& button : buttons) {
        button->UpdateStateOff();
        button->UpdateImage();
    }
}

}  // namespace Zd::UI
