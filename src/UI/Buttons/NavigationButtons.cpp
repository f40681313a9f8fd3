/*
 * Turns a click into a scene load or a closing. ButtonSceneChange is a button itself, while the
 * closing ones listen to a neighbour and differ only in CloseTarget.
 */
#include "UI/Buttons/NavigationButtons.h"

#include "Service/Manager/Modals.h"
#include "Service/Manager/Scenes.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::UI {

REGISTER_COMPONENT(ButtonSceneChange);
REGISTER_COMPONENT(ButtonSceneClose);
REGISTER_COMPONENT(ButtonModalClose);

void ButtonSceneChange::Configure(const LayoutNode& node) {
    ButtonBase::Configure(node);
    scene = node.Require<Scene>("scene");
}

void ButtonSceneChange::OnClick() {
    Forget(Manager::LoadScene(scene));
}

void ButtonSceneClose::Start() {
    Watch(GetComponent<ButtonOnClick>()->onClick, [this] {
        Call(closeAction);
        CloseTarget();
    });
}

void ButtonSceneClose::CloseTarget() {
    Forget(Manager::UnloadScene());
}

void ButtonModalClose::CloseTarget() {
    // Comes first, so that another tap does not call Close again.
    GetComponent<ButtonOnClick>()->bInteractable = false;
    Manager::Modal::Close();
}

}  // namespace Zd::UI
