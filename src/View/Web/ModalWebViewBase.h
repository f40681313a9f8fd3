#pragma once

// Base of the dialogs that show one of the server's web pages, or a notice if it cannot be loaded. The layout holds a
// WebPage; WebDialog is a whole one.
//
//     class ModalExample : public WebViewModal<ModalExampleForm> {
//         std::string WebViewURL() const override { return Config::WebView::gachaRatio(form().gachaId); }
//     };

#include "Config/WebView.h"
#include "Corvane/UI/WebView.h"
#include "Service/Modal/Modal.h"

namespace Zd::View {

class ModalWebViewBase : public ModalBase {
protected:
    // The first page. It is asked for a frame after OnInit, so it may depend on the form.
    virtual std::string WebViewURL() const = 0;
    // Switches to another page, which shows when it has loaded.
    void OpenWebView(const std::string& url) const { webview->OpenURL(url); }

    // An override must call this one.
    void OnAwake() override;

    Bound<Corvane::UI::WebView> webview{this, "webview"};

private:
    enum class PageState { Idle, Loading, Loaded, Failed };

    Task<> PostOpenAsyncTask() override;
    Task<> CloseAsyncTask() override;
    void OnDestroy() override;
    Routine InitializeWebViewAsync();
    void SetState(PageState state);

    PageState state_ = PageState::Idle;
    Ref<Object> alert_;
};

template <class FormType>
class WebViewModal : public ModalWebViewBase {
public:
    using Form = FormType;

protected:
    // From OnInit on.
    Form& form() const { return dynamic_cast<HeldForm<Form>&>(Required(modalForm)).value; }
};

}  // namespace Zd::View
