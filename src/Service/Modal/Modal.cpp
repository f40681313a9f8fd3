#include "Service/Modal/Modal.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Service/Modal/ModalPanel.h"

namespace Zd::Service {

// A failure is kept for the service, which can still close the dialog.
void ModalBase::Awake() {
    modalPanels_ = GetObject()->FindComponentsInChildren<ModalPanel>();
    try {
        OnAwake();
    } catch (...) {
        awakeFailure_ = std::current_exception();
    }
}

void ModalBase::Close() {
    // A view that has already gone must not close the dialog that followed it.
    if (!IsAlive()) return;
    Guarded([this] { OnClose(); });
    Manager::Modal::Close(Required(modalForm).isErrorModal);
}

void ModalBase::CloseOn(const Ref<ButtonOnClick>& button) {
    Watch(button->onClick, [this] { Close(); });
}

Ref<CanvasGroup> ModalBase::baseCanvasGroup() const {
    return GetObject()->GetOrAddComponent<CanvasGroup>();
}

Task<> ModalBase::OnInitAsync() {
    OnInit();
    co_return;
}

Task<> ModalBase::OpenAsyncTask() {
    return AnimatePanels(&ModalPanel::PanelEnableTween);
}

Task<> ModalBase::PostOpenAsyncTask() {
    co_await NextFrame();
}

Task<> ModalBase::CloseAsyncTask() {
    return AnimatePanels(&ModalPanel::PanelDisableTween);
}

Task<> ModalBase::PostClosedAsyncTask() {
    OnPostClosed();
    co_await NextFrame();
}

Task<> ModalBase::AnimatePanels(Task<> (ModalPanel::*animate)()) {
    std::vector<Task<>> animations;
    animations.reserve(modalPanels_.size());
    for (const Ref<ModalPanel>& panel : modalPanels_) animations.push_back(((*panel).*animate)());
    return WhenAll(std::move(animations));
}

}  // namespace Zd::Service
