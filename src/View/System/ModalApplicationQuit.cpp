/*
 * Asks whether to quit. The quit button ends the game directly, without closing the dialog first,
 * while the other button closes it, and the form's callback then tells the opener that the dialog
 * is gone.
 */
#include "View/System/ModalApplicationQuit.h"

#include "Service/Manager/Audio.h"
#include "Service/Modal/Modal.h"

namespace Zd::View {

class ModalApplicationQuit : public Modal<ModalApplicationQuitForm> {
    Bound<ButtonOnClick> buttonQuit{this, "buttonQuit"};
    Bound<ButtonOnClick> buttonClose{this, "buttonClose"};

    void OnAwake() override {
        Watch(buttonQuit->onClick, World::Quit);
        CloseOn(buttonClose);
    }

    void OnInit() override { Manager::Audio::PlaySE(SEList::se009); }

    void OnPostClosed() override { Call(form->callbackClose); }
};

REGISTER_MODAL(ModalApplicationQuit);

}  // namespace Zd::View
