/*
 * Takes the player to the result scene of the unfinished run. OK starts the music's fade and then
 * the scene load, whose task is let go with Forget because a click handler cannot await it.
 */
#include "View/Title/ModalRunSaveContinue.h"

#include "Service/Manager.h"
#include "Service/Modal/Modal.h"

namespace Zd::View {

class ModalRunSaveContinue : public Modal<ModalRunSaveContinueForm> {
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    void OnAwake() override {
        Watch(buttonOK->onClick, [] {
            Manager::Audio::FadeOutBGM(0.5F);
            Forget(Manager::LoadScene(Scene::MainResult));
        });
    }

    void OnInit() override { Manager::Audio::PlaySE(SEList::se009); }
};

REGISTER_MODAL(ModalRunSaveContinue);

}  // namespace Zd::View
