// Changes the nickname. The answer carries it into the player's record.

#include "API/Endpoints/AccountEndpoints.h"
#include "API/Player/AccountTable.h"
#include "Common/Util.h"
#include "Engine/Widgets/InputField.h"
#include "Service/Manager.h"
#include "Service/Modal/Modal.h"
#include "View/Option/OptionDialogs.h"

namespace Zd::View {

// The dialog closes itself only when the server accepts the name; a refused name leaves it open
// with a message, so the player can try another.
class ModalNameChange : public Modal<ModalNameChangeForm> {
    Bound<InputField> inputName{this, "inputName"};
    Bound<ButtonOnClick> buttonOk{this, "buttonOk"};
    Bound<Text> textInputResult{this, "textInputResult"};

    void OnAwake() override {
        inputName->SetFilter(Util::ValidateInput);
        inputName->SetText(APIData::userHolder.GetLoginUser()->name);
        Watch(inputName->text,
              [this](const std::string& text) { buttonOk->bInteractable = Util::IsInputStringValidate(text); });
        // The click handler does not wait for the answer; whatever follows from it is dealt with
        // inside Send.
        Watch(buttonOk->onClick, [this] { Forget(Send()); });
        Manager::Audio::PlayVOICE(VoiceList::pibbo_151);
    }

    Task<> Send() {
        APIUserNameChange api;
        // What goes out is the value InputStringValidate returns, not the raw text of the field.
        api.name = Util::InputStringValidate(inputName->text.Get());
        const auto response = co_await api.SendRequest();
        // The dialog may be gone by the time the answer arrives, and its members must not be
        // touched then.
        if (!IsAlive()) co_return;
        response.values->ngName->empty() ? Close() : textInputResult->SetText("※そのなまえは使用できません");
    }
};

REGISTER_MODAL(ModalNameChange);

}  // namespace Zd::View
