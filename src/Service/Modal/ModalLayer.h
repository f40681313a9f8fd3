#pragma once

// One layer of dialogs: it shows one at a time over a dimmed background, and keeps a stack of the forms that wait.
// There are two, for ordinary dialogs and for errors (ModalService.h).

#include "Common/Prelude.h"
#include "Service/Modal/ModalForm.h"

namespace Engine {
class Camera;
}

namespace Zd::Service {

class ModalBackground;
class ModalBase;

class ModalLayer : public Component {
public:
    // Shows the form. A dialog on screen makes way for it, and comes back afterwards.
    Task<> CreateAsync(SharedForm form);
    // Closes the dialog and shows the next that waits. While a close runs, another is ignored.
    Task<> CloseAsync();
    // Also drops the forms that wait, and one that is about to replace the dialog.
    void CloseAll();
    // The dialog steps aside until Open.
    Task<> Evacuation();
    Task<> Open();

    // One dialog apart from the layer: it lies in the active scene, with no background, stack or streams. While it is
    // shown, another is dropped.
    Task<> CreateErrorAsync(SharedForm form);
    Task<> CloseErrorAsync();

    Ref<ModalBase> GetModalBase() const;
    // The layout's name once the dialog has opened and until it starts to close; else empty.
    std::string OpenDialog() const;

    // From when a dialog starts to open until the background has faded out after the last.
    bool isRunningModal = false;
    bool isAllowBackKeyClose = true;

    // These carry the layout's name. Each createRP is followed by openRP, or by abortRP if the dialog failed or was
    // closed before it had opened.
    Subject<std::string> createRP, openRP, abortRP, closeRP;
    Subject<> closeAllRP, backgroundDisableComplete;

protected:
    enum class Kind { Ordinary, Error };

    // Builds the layouts named after the service.
    void SetUp(Kind kind, const std::string& service);

    Ref<Object> modalTransform;
    Ref<Camera> modalCamera;

private:
    enum class Phase { Opening, Open, Closing };

    void BindToCamera(const Ref<Object>& layout) const;
    static std::shared_ptr<ModalBase> BuildView(const SharedForm& form, const Ref<Object>& parent);
    Task<> ShowTop();
    Task<> BuildAndOpen(SharedForm form);
    Task<> CloseCurrent();
    bool IsClosing() const { return view_ && phase_ == Phase::Closing; }

    Kind kind_ = Kind::Ordinary;
    Ref<ModalBackground> modalBackground_;
    // Shared, because a view hands over its results after its object has been destroyed.
    std::shared_ptr<ModalBase> view_;
    Phase phase_ = Phase::Open;
    std::vector<SharedForm> modalForms_;
    int closeAllCount_ = 0;
    Ref<ModalBase> errorModalBase_;
};

}  // namespace Zd::Service
