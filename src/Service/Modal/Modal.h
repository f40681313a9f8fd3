#pragma once

// A dialog's view: the component on the root of its layout. View/System/ModalCacheClear is a small example.

#include "Service/Manager/Modals.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Engine {
class CanvasGroup;
}

namespace Zd::Service {

class ModalPanel;

class ModalBase : public Component {
public:
    // Asks its service to close it.
    void Close();

    // The view's own group, for hiding the whole dialog for a while.
    Ref<CanvasGroup> baseCanvasGroup() const;

    // When a newer dialog replaces this one, it comes back afterwards.
    bool isEnableExchangeTarget = true;
    // Read once, when the dialog has opened.
    bool isAllowBackKeyClose = true;

protected:
    // The hooks, in their order. If one fails, the failure is reported and the dialog closes.

    // Wire the buttons and set the flags. The form is not there yet.
    virtual void OnAwake() {}
    // Fill the view from the form. Override the second if that takes time; input is blocked meanwhile.
    virtual void OnInit() {}
    virtual Task<> OnInitAsync();
    virtual Task<> OpenAsyncTask();
    virtual Task<> PostOpenAsyncTask();
    // Only when it closes through its own Close.
    virtual void OnClose() {}
    virtual Task<> CloseAsyncTask();
    // Hand over results, load scenes and ask for follow-up dialogs. The dialog has left the screen, and its widgets
    // are gone after the first wait. It also runs when the dialog is replaced or steps aside.
    virtual void OnPostClosed() {}
    virtual Task<> PostClosedAsyncTask();

    // Closes the dialog at each click of the button.
    void CloseOn(const Ref<ButtonOnClick>& button);

    SharedForm modalForm;

private:
    friend class ModalLayer;

    void Awake() final;
    virtual void TakeForm(SharedForm form) { modalForm = std::move(form); }
    Task<> AnimatePanels(Task<> (ModalPanel::*animate)());

    std::vector<Ref<ModalPanel>> modalPanels_;
    std::exception_ptr awakeFailure_;
};

template <class FormType>
class Modal : public ModalBase {
public:
    using Form = FormType;

protected:
    // The form, from OnInit on: `form->message`.
    struct FormHandle {
        Form* operator->() const { return &**this; }
        Form& operator*() const { return Required(value); }
        Form* value = nullptr;
    } form;

private:
    void TakeForm(SharedForm held) override {
        form.value = &dynamic_cast<HeldForm<Form>&>(*held).value;
        modalForm = std::move(held);
    }
};

}  // namespace Zd::Service

// In the view's source file: makes it known to layouts, and to ModalRegistry.
#define REGISTER_MODAL(View)  \
    REGISTER_COMPONENT(View); \
    [[maybe_unused]] static const bool registeredForm##View = ::Zd::Service::ModalRegistry::Add<View::Form>()
