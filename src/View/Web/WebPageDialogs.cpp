/*
 * Builds each dialog from a form and a page function given as template arguments, so a plain one
 * needs no body. The help and credit dialogs also play a voice line on init. Each class is
 * registered as a modal at the end.
 */
#include "View/Web/WebPageDialogs.h"

#include "Service/Manager/Audio.h"
#include "View/Web/ModalWebViewBase.h"

namespace Zd::View {

// The page is bound at compile time but called anew whenever the URL is asked for.
template <class Form, const Config::WebView::Page& page>
class PageDialog : public WebViewModal<Form> {
    std::string WebViewURL() const override { return page(); }
};

class ModalHelp : public PageDialog<ModalHelpForm, Config::WebView::help> {
    void OnInit() override { Manager::Audio::PlayVOICE(VoiceList::pibbo_143); }
};

class ModalCredit : public PageDialog<ModalCreditForm, Config::WebView::credit> {
    void OnInit() override { Manager::Audio::PlayVOICE(VoiceList::pibbo_147); }
};

class ModalLegalTerms : public PageDialog<ModalLegalTermsForm, Config::WebView::legalTerms> {};
class ModalLegalPrivacy : public PageDialog<ModalLegalPrivacyForm, Config::WebView::legalPrivacy> {};
class ModalDeviceChangeGuide : public PageDialog<ModalDeviceChangeGuideForm, Config::WebView::deviceChangeGuide> {};

REGISTER_MODAL(ModalHelp);
REGISTER_MODAL(ModalCredit);
REGISTER_MODAL(ModalLegalTerms);
REGISTER_MODAL(ModalLegalPrivacy);
REGISTER_MODAL(ModalDeviceChangeGuide);

}  // namespace Zd::View
