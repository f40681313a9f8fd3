/*
 * The first dialog ties its OK button to a toggle, and the toggle is locked until the web view
 * reports a loaded page. Consent therefore runs in a fixed order: page loaded, toggle on, OK
 * tapped. The second dialog needs OK alone. In both, OK closes all dialogs before it runs the
 * form's callback.
 */
#include "View/Account/LegalDialogs.h"

#include "Engine/Widgets/Toggle.h"
#include "Service/Manager.h"
#include "View/Web/ModalWebViewBase.h"

namespace Zd::View {

class ModalLegal : public WebViewModal<ModalLegalForm> {
    Bound<ButtonOnClick> buttonTerms{this, "buttonTerms"};
    Bound<ButtonOnClick> buttonPrivacy{this, "buttonPrivacy"};
    Bound<Toggle> toggle{this, "toggle"};
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    std::string WebViewURL() const override { return Config::WebView::legalTerms(); }

    void OnAwake() override {
        // Nobody can agree to a page that they have not been shown.
        toggle->SetInteractable(false);
        Watch(webview->onWebViewLoaded(), [this] { toggle->SetInteractable(true); });
        // OK follows the toggle both ways, so taking the consent back locks the button again.
        Watch(toggle->isOn, [this](bool agreed) {
            buttonOK->bInteractable = agreed;
            Manager::Audio::OneShotSE(SEList::se001);
        });
        Watch(buttonTerms->onClick, [this] { OpenWebView(Config::WebView::legalTerms()); });
        Watch(buttonPrivacy->onClick, [this] { OpenWebView(Config::WebView::legalPrivacy()); });
        Watch(buttonOK->onClick, [this] {
            Manager::Modal::CloseAll();
            Call(form().callback);
        });
        // This override replaces the base's own set-up, so it has to be called by hand. It runs
        // last, when the load event is already being watched.
        ModalWebViewBase::OnAwake();
    }
};

class ModalLegalUpdate : public Modal<ModalLegalUpdateForm> {
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    void OnAwake() override {
        Watch(buttonOK->onClick, [this] {
            Manager::Modal::CloseAll();
            Call(form->callback);
        });
    }

    void OnInit() override { Manager::Audio::PlaySE(SEList::se009); }
};

REGISTER_MODAL(ModalLegal);
REGISTER_MODAL(ModalLegalUpdate);

}  // namespace Zd::View
