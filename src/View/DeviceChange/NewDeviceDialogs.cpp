// Entering the transfer's id and password on the device that takes the account over, and the two outcomes.

#include "API/Endpoints/AccountEndpoints.h"
#include "Common/AppParmanentData.h"
#include "Common/ResponseEvent.h"
#include "Common/Support.h"
#include "Engine/Widgets/InputField.h"
#include "Runtime/Strings.h"
#include "Scenes/Title/Login.h"
#include "Service/Manager.h"
#include "Service/Modal/Modal.h"
#include "View/DeviceChange/DeviceChangeDialogs.h"

namespace Zd::View {

// Collects the two entries, sends them, and opens the dialog for whichever outcome the server
// reports.
class ModalDeviceChangeInput : public Modal<ModalDeviceChangeInputForm> {
    Bound<InputField> inputPlayerID{this, "inputPlayerID"};
    Bound<InputField> inputPassword{this, "inputPassword"};
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};
    Bound<ButtonOnClick> buttonQA{this, "buttonQA"};

    void OnAwake() override {
        // Runs on a change to either field, because OK depends on both. It tests only that
        // something has been entered; whether id and password match is for the server to decide.
        const auto checkEntries = [this] {
            buttonOK->bInteractable = !inputPlayerID->text.Get().empty() && !inputPassword->text.Get().empty();
        };
        Watch(inputPlayerID->text, checkEntries);
        Watch(inputPassword->text, checkEntries);
        Watch(buttonQA->onClick, Support::OpenQuestionForm);
        Watch(buttonOK->onClick, [this] {
            Manager::RebootIfFails(
                DeviceChangeConfirm(ParseLong(inputPlayerID->text.Get()), ParseInt(inputPassword->text.Get())));
        });
    }

    // Static because it uses nothing of the dialog: the numbers are passed by value, so it can
    // finish even if the dialog has gone in the meantime.
    static Task<> DeviceChangeConfirm(std::int64_t playerId, int password) {
        APIUserDeviceChangeEnd api;
        api.inputPlayerid = playerId;
        api.deviceChangePw = password;
        const auto response = co_await api.SendRequest();
        // An answer without values is a refusal. Nothing has been saved by then, so this device
        // keeps the identity it had.
        if (!response.values) {
            co_return Manager::Modal::Create(ModalDeviceChangeResultErrorForm{ResponseEvent::Message.message});
        }
        // Pairs the token from the answer with the id the player typed. The session token held so
        // far was obtained before the transfer, so it is dropped along with the old identity.
        Scenes::Login::SaveIdentity(response.values->token, playerId);
        AppParmanentData::sessionToken.clear();
        Manager::Modal::Create(ModalDeviceChangeResultForm{});
    }
};

class ModalDeviceChangeResult : public Modal<ModalDeviceChangeResultForm> {
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    void OnAwake() override {
        // The identity was saved before this dialog opened, so the restart begins with the new
        // account.
        Watch(buttonOK->onClick, [] { Forget(Manager::Restart()); });
    }
};

class ModalDeviceChangeResultError : public Modal<ModalDeviceChangeResultErrorForm> {
    Bound<Text> textErrorMessage{this, "textErrorMessage"};

    // The text was put into the form when the dialog was created, so a later response cannot
    // change it.
    void OnInit() override { textErrorMessage->SetText(form->message); }
};

REGISTER_MODAL(ModalDeviceChangeInput);
REGISTER_MODAL(ModalDeviceChangeResult);
REGISTER_MODAL(ModalDeviceChangeResultError);

}  // namespace Zd::View
