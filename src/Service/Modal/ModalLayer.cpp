/*
 * Runs dialogs one at a time from a stack of waiting forms. CreateAsync and Open lead to ShowTop,
 * which takes the newest form and lets BuildAndOpen build its view and run the opening hooks.
 * CloseCurrent runs the closing hooks, and CloseAsync then shows the next form. These coroutines
 * share view_ and phase_, so after a wait each must reckon with a close or a newer view. The
 * separate error dialog uses only errorModalBase_.
 */
#include "Service/Modal/ModalLayer.h"

#include "Engine/Graphics/Canvas.h"
#include "Service/Modal/Modal.h"
#include "Service/Modal/ModalBackground.h"

namespace Zd::Service {
namespace {

// Tells whether the task ended well. Its failure is reported and goes no further.
Task<bool> Succeeds(std::function<Task<>()> start) {
    try {
        // Called inside the try, so a throw before there is a task to await counts as a failure
        // too.
        co_await start();
    } catch (...) {
        ReportUnobserved();
        co_return false;
    }
    co_return true;
}

}  // namespace

void ModalLayer::SetUp(Kind kind, const std::string& service) {
    kind_ = kind;
    // For the service "ModalService" the layouts are ModalServiceParent and
    // ModalServiceBackground.
    modalTransform = Instantiate(service + "Parent", GetObject());
    modalCamera = modalTransform->GetComponent<Camera>();
    modalBackground_ = Instantiate(service + "Background", GetObject())->GetComponent<ModalBackground>();
    BindToCamera(modalBackground_->GetObject());

    Watch(createRP, [this] { modalBackground_->Background(true); });
    Watch(closeAllRP, [this] { modalBackground_->Background(false); });
    Watch(modalBackground_->onDisableComplete, [this] {
        backgroundDisableComplete.OnNext();
        // Cleared after the announcement, so a CreateAsync that waits for the fade-out cannot go
        // on before the listeners have run.
        isRunningModal = false;
        isAllowBackKeyClose = true;
    });
}

void ModalLayer::BindToCamera(const Ref<Object>& layout) const {
    layout->GetComponentInChildren<Canvas>()->SetCamera(modalCamera);
}

Ref<ModalBase> ModalLayer::GetModalBase() const {
    return view_.get();
}

std::string ModalLayer::OpenDialog() const {
    return view_ && phase_ == Phase::Open ? view_->modalForm->ResourcePath : "";
}

Task<> ModalLayer::CreateAsync(SharedForm form) {
    // The close that is running goes on to ShowTop afterwards, so stacking the form is enough.
    if (IsClosing()) {
        modalForms_.push_back(std::move(form));
        co_return;
    }
    const int closeAllCount = closeAllCount_;
    const bool replaces = view_ != nullptr;
    if (replaces) {
        // Stacked before the close, so that a CloseAll during the wait drops it too. With A on
        // screen, creating B stacks A, closes it and shows B; closing B brings A back.
        if (view_->isEnableExchangeTarget || kind_ == Kind::Error) modalForms_.push_back(view_->modalForm);
        co_await CloseCurrent();
    } else {
        co_await WaitWhile([this] { return isRunningModal && IsAlive(); });
    }
    // A changed count means that CloseAll ran during the wait, so this form is dropped unseen.
    if (closeAllCount == closeAllCount_) {
        modalForms_.push_back(std::move(form));
        co_await ShowTop();
    } else if (replaces) {
        // CloseAll found a close running, and has left the rest to it.
        co_await CloseAsync();
    }
}

// With a dialog on screen the waiting form stays where it is, and is shown when that one closes.
Task<> ModalLayer::Open() {
    if (!view_) co_await ShowTop();
}

Task<> ModalLayer::ShowTop() {
    if (modalForms_.empty() || !IsAlive()) co_return;
    const SharedForm form = std::move(modalForms_.back());
    modalForms_.pop_back();

    createRP.OnNext(form->ResourcePath);
    isRunningModal = true;
    isAllowBackKeyClose = false;
    if (co_await Succeeds([&] { return BuildAndOpen(form); })) co_return;

    // If building failed there is no view for CloseCurrent to announce, so the abort is sent here.
    if (!view_) abortRP.OnNext(form->ResourcePath);
    // Another dialog may have taken over during the wait, and must not be closed for this one's
    // failure.
    if (!view_ || view_->modalForm == form) co_await CloseAsync();
}

std::shared_ptr<ModalBase> ModalLayer::BuildView(const SharedForm& form, const Ref<Object>& parent) {
    const Ref<ModalBase> view = Instantiate(form->ResourcePath, parent)->GetComponent<ModalBase>();
    view->TakeForm(form);
    return std::static_pointer_cast<ModalBase>(view->shared_from_this());
}

Task<> ModalLayer::BuildAndOpen(SharedForm form) {
    const std::shared_ptr<ModalBase> view = BuildView(form, modalTransform);
    view_ = view;
    phase_ = Phase::Opening;
    BindToCamera(view->GetObject());
    // Rethrown only once view_ is set, so that ShowTop finds the dialog and closes it.
    if (view->awakeFailure_) std::rethrow_exception(view->awakeFailure_);

    for (const auto step : {&ModalBase::OnInitAsync, &ModalBase::OpenAsyncTask, &ModalBase::PostOpenAsyncTask}) {
        co_await ((*view).*step)();
        // A close during the step has already sent abortRP, so this opening just ends, without
        // counting as a failure.
        if (view_ != view || phase_ != Phase::Opening) co_return;
    }
    phase_ = Phase::Open;
    isAllowBackKeyClose = view->isAllowBackKeyClose;
    openRP.OnNext(form->ResourcePath);
}

Task<> ModalLayer::CloseAsync() {
    if (IsClosing()) co_return;
    co_await CloseCurrent();
    // Tested after the close, because a form may have been stacked during it; the background then
    // stays.
    if (modalForms_.empty()) closeAllRP.OnNext();
    co_await ShowTop();
}

void ModalLayer::CloseAll() {
    ++closeAllCount_;
    // Emptied before the close starts, or CloseAsync would show the next form.
    modalForms_.clear();
    Forget(CloseAsync());
}

Task<> ModalLayer::CloseCurrent() {
    if (!view_) co_return;
    const std::shared_ptr<ModalBase> view = view_;
    const std::string name = view->modalForm->ResourcePath;
    // The phase changes before the first wait, so a second close is turned away at once. Its old
    // value tells whether the dialog had opened.
    if (std::exchange(phase_, Phase::Closing) == Phase::Opening) abortRP.OnNext(name);

    co_await Succeeds([&] { return view->CloseAsyncTask(); });
    if (!view->IsAlive()) co_await Never();
    view->GetObject()->Destroy();
    co_await Succeeds([&] { return view->PostClosedAsyncTask(); });
    // Released before closeRP, so listeners find the layer without a dialog.
    view_.reset();
    closeRP.OnNext(name);
}

Task<> ModalLayer::Evacuation() {
    if (!view_ || IsClosing()) co_return;
    const SharedForm form = view_->modalForm;
    co_await CloseAsync();
    // Stacked only after CloseAsync, which would otherwise show the same form again at once.
    modalForms_.push_back(form);
}

Task<> ModalLayer::CreateErrorAsync(SharedForm form) {
    if (errorModalBase_) co_return;
    const std::shared_ptr<ModalBase> view = BuildView(form, World::ActiveScene());
    errorModalBase_ = view.get();
    if (view->awakeFailure_) std::rethrow_exception(view->awakeFailure_);
    for (const auto step : {&ModalBase::OnInitAsync, &ModalBase::OpenAsyncTask, &ModalBase::PostOpenAsyncTask}) {
        if (view->IsAlive()) co_await ((*view).*step)();
    }
}

Task<> ModalLayer::CloseErrorAsync() {
    if (!errorModalBase_) co_return;
    // Cleared before the first wait, so a second close finds nothing to do.
    const auto view = std::static_pointer_cast<ModalBase>(std::exchange(errorModalBase_, nullptr)->shared_from_this());
    co_await view->CloseAsyncTask();
    if (view->IsAlive()) view->GetObject()->Destroy();
    co_await view->PostClosedAsyncTask();
}

}  // namespace Zd::Service
