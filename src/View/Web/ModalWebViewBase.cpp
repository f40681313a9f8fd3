/*
 * Turns the web view's events into one page state, which decides whether the page, the alert or
 * the connection indicator is on show. The handlers are attached on awake and the first page is
 * opened a frame later, so they are in place before its load begins. Opening and destroying the
 * dialog both consult that same state.
 */
#include "View/Web/ModalWebViewBase.h"

#include "Common/AsyncTaskExtension.h"
#include "Service/RequestConnectService.h"

namespace Zd::View {
namespace {

constexpr double longestOpeningSeconds = 10;

}  // namespace

void ModalWebViewBase::OnAwake() {
    alert_ = Instantiate("WebViewAlertObject", webview->GetObject()->Parent());
    alert_->SetActive(false);
    Watch(webview->onWebViewStarted(), [this] { SetState(PageState::Loading); });
    Watch(webview->onWebViewLoaded(), [this] { SetState(PageState::Loaded); });
    Watch(webview->onWebViewError(), [this] { SetState(PageState::Failed); });
    Watch(webview->onWebViewHttpError(), [this] { SetState(PageState::Failed); });
    StartRoutine(InitializeWebViewAsync());
}

Routine ModalWebViewBase::InitializeWebViewAsync() {
    co_await NextFrame();
    OpenWebView(WebViewURL());
}

void ModalWebViewBase::SetState(PageState state) {
    state_ = state;
    state == PageState::Loaded ? webview->Show() : webview->Hide();
    alert_->SetActive(state == PageState::Failed);
    state == PageState::Loading ? Manager::Request::ConnectStart() : Manager::Request::ConnectEnd();
}

Task<> ModalWebViewBase::PostOpenAsyncTask() {
    co_await WaitUntilTimer(longestOpeningSeconds,
                            [this] { return state_ == PageState::Loaded || state_ == PageState::Failed; });
}

// The dialog may be destroyed during the frame's wait, so it is checked again before the base
// closes it.
Task<> ModalWebViewBase::CloseAsyncTask() {
    webview->Hide();
    co_await NextFrame();
    if (IsAlive()) co_await ModalBase::CloseAsyncTask();
}

// The load ends with the dialog, and nothing else would take the indicator away.
void ModalWebViewBase::OnDestroy() {
    if (state_ == PageState::Loading) Manager::Request::ConnectEnd();
}

}  // namespace Zd::View
