// The way into the debug dialogs, and the mark of what a release build does not show.

#include "Common/Util.h"
#include "Debug/Dialogs/DebugForms.h"
#include "Service/Modal/ShowModal.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Debug {

class ButtonModalDebug : public ButtonOnClick {
    void OnAwake() override {
        if (Util::IsReleaseApp()) return SetActive(false);
        ButtonOnClick::OnAwake();
        Watch(onClick, ShowModal<ModalDebugTopForm>);
    }
};

class ValidateDebug : public Component {
    void Awake() override {
        if (Util::IsReleaseApp()) SetActive(false);
    }
};

REGISTER_COMPONENT(ButtonModalDebug);
REGISTER_COMPONENT(ValidateDebug);

}  // namespace Zd::Debug
