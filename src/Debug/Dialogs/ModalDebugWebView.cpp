// Shows any of the game's web pages. The list is locked while a page shows.

#include "Common/Util.h"
#include "Debug/Dialogs/DebugDialog.h"
#include "View/Web/ModalWebViewBase.h"

namespace Zd::Debug {
namespace {

struct Page {
    const char* label;
    std::string address;
};

// Label and address share a record, so a position in the list leads straight to its page. The
// inquiry page also gets a query string with its parameters.
std::vector<Page> ListPages() {
    using namespace Config::WebView;
    return {{"ヘルプ", help()},
            {"クレジット", credit()},
            {"お問い合わせ", Format("{0}?{1}", qanda(), Util::QAndAParamStr())},
            {"プライバシーポリシー", legalPrivacy()},
            {"お知らせ", newsTop()},
            {"特定商取引法", leagalTokutei()},
            {"資金決済法", leagalShikin()},
            {"機種変更ガイド", deviceChangeGuide()}};
}

}  // namespace

class ModalDebugWebView : public View::WebViewModal<ModalDebugWebViewForm> {
    Bound<ButtonOnClick> buttonExchange{this, "buttonExchange"};
    Bound<Dropdown> dropdown{this, "dropdown"};

    // The same address as the first entry of ListPages, so that the list's first label matches the
    // page that opens. Reordering the pages means changing this too.
    std::string WebViewURL() const override { return Config::WebView::help(); }

    void OnInit() override {
        const std::vector<Page> pages = ListPages();
        dropdown->SetOptions(Listed({}, pages, [](const Page& page) { return page.label; }));
        // Locked from the start, since a page is already showing.
        dropdown->SetInteractable(false);
        // The base opens the first page.
        Watch(dropdown->value.Changes(), [this, pages](int position) {
            OpenWebView(At(pages, position).address);
            dropdown->SetInteractable(false);
        });
        // Hides the page and frees the list; choosing another entry opens that page and locks the
        // list again.
        Watch(buttonExchange->onClick, [this] {
            dropdown->SetInteractable(true);
            webview->Hide();
        });
    }
};

REGISTER_MODAL(ModalDebugWebView);

}  // namespace Zd::Debug
