// The switches of push messages and of the gacha reminders. Only the first is the server's business.

#include "Common/AppParmanentData.h"
#include "Service/Manager.h"
#include "Service/Manager/Notifications.h"
#include "Service/Modal/Modal.h"
#include "UI/Buttons/ButtonImageOnOff.h"
#include "View/Option/OptionDialogs.h"

namespace Zd::View {

// Both switches go through Wire and differ only in their saved flag and in the function run on a
// change. These functions are static, so they can be passed as plain function pointers.
class ModalNotification : public Modal<ModalNotificationForm> {
    using State = ButtonImageOnOff::ButtonState;

    Bound<ButtonImageOnOff> buttonRemoteNotification{this, "buttonRemoteNotification"};
    Bound<Text> textRemoteNotification{this, "textRemoteNotification"};
    Bound<ButtonImageOnOff> buttonLocalNotification{this, "buttonLocalNotification"};
    Bound<Text> textLocalNotification{this, "textLocalNotification"};

    void OnAwake() override {
        Wire(buttonRemoteNotification, textRemoteNotification, AppParmanentData::remoteNotification, SwitchRemote);
        Wire(buttonLocalNotification, textLocalNotification, AppParmanentData::localNotification, SwitchLocal);
    }

    void Wire(const Ref<ButtonImageOnOff>& button, const Ref<Text>& text, bool isOn, void (*onSwitched)(bool)) {
        // The label's watcher must be in place before RefreshState, because that call gives the
        // label its first text: a saved true shows ON, a saved false OFF. The label is captured by
        // value, since the lambda outlives this call.
        Watch(button->onPostUpdateState, [text](State state) { text->SetText(state == State::On ? "ON" : "OFF"); });
        button->RefreshState(isOn ? State::On : State::Off, true);
        // Only now, so that showing the saved state does not count as a change.
        Watch(button->onPostUpdateState, [onSwitched](State state) { onSwitched(state == State::On); });
    }

    // Stores the choice, moves the topic subscription to match, and then raises optionUpdate,
    // which SwitchLocal leaves alone.
    static void SwitchRemote(bool on) {
        AppParmanentData::remoteNotification = on;
        on ? Manager::RemoteNotification::TopicSubscribe() : Manager::RemoteNotification::TopicUnsubscribe();
        AppParmanentData::optionUpdate = true;
    }

    // Turning the switch on hands the reminders over again with SendAll; turning it off withdraws
    // them with CancelAll.
    static void SwitchLocal(bool on) {
        AppParmanentData::localNotification = on;
        on ? Manager::LocalNotification::SendAll() : Manager::LocalNotification::CancelAll();
    }
};

REGISTER_MODAL(ModalNotification);

}  // namespace Zd::View
