// The booster gacha's odds and help, which are pages of the server.

#include "View/RunEntry/RunEntryForms.h"
#include "View/Web/ModalWebViewBase.h"

namespace Zd::View {

class ModalBoosterGachaRatio : public WebViewModal<ModalBoosterGachaRatioForm> {
    std::string WebViewURL() const override { return Config::WebView::boosterGachaRatio(form().boosterGachaId); }
};

class ModalBoosterGachaHelp : public WebViewModal<ModalBoosterGachaHelpForm> {
    std::string WebViewURL() const override { return Config::WebView::boosterGachaHelp(form().boosterGachaId); }
};

REGISTER_MODAL(ModalBoosterGachaRatio);
REGISTER_MODAL(ModalBoosterGachaHelp);

}  // namespace Zd::View
