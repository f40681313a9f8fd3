// The server's news pages, over the title or Home, with three tabs and a detail mode.

#include "Common/AppParmanentData.h"
#include "Config/WebView.h"
#include "Corvane/UI/WebView.h"
#include "Platform/Http/Url.h"
#include "Platform/SystemShell.h"
#include "Scenes/SceneBase.h"
#include "Service/AndroidBackKeyService.h"
#include "Service/RequestConnectService.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes {

// Buttons and page talk both ways: the buttons run scripts in the page, and the page sends
// messages that switch to the detail mode or open an address. The outcome of a load decides
// whether the web view or the error notice is in view.
class NewsSceneController : public SceneBase {
    Bound<Corvane::UI::WebView> webview{this, "webview"};
    Bound<ButtonOnClick> buttonAll{this, "buttonAll"};
    Bound<ButtonOnClick> buttonEvent{this, "buttonEvent"};
    Bound<ButtonOnClick> buttonImportant{this, "buttonImportant"};
    Bound<ButtonOnClick> buttonNewsDetailClose{this, "buttonNewsDetailClose"};
    Bound<ButtonOnClick> buttonNewsClose{this, "buttonNewsClose"};
    Ref<Object> webViewAlertObj_;
    // Set by the first load that ends, well or badly, and not cleared again, so it holds back only
    // the opening.
    bool hasLoadEnded_ = false;
    bool isSceneAdditiveEnd_ = false;

    void OnAwake() override {
        ShowListOn(buttonAll, "AppWebView.tabAll();");
        ShowListOn(buttonEvent, "AppWebView.tabEvent();");
        ShowListOn(buttonImportant, "AppWebView.tabImportant();");
        // Closing a detail runs a script and brings back the list's buttons, just as a tab does.
        ShowListOn(buttonNewsDetailClose, "AppWebView.closeDetail();");
        Watch(buttonNewsClose->onClick, [] { Forget(Manager::UnloadScene()); });
        Watch(Manager::CommonOther::onWebViewDisable(), [this](bool isDisabled) {
            // The error notice also keeps the web view hidden. Without that test, lifting the
            // disabling would bring a failed page back into view.
            isDisabled || webViewAlertObj_->IsActiveSelf() ? webview->Hide() : webview->Show();
        });
        // Watched before InitializeAsync starts, so the event can't pass unnoticed before the wait
        // for it.
        Watch(Manager::onLoadingAdditiveEnd(), [this] { isSceneAdditiveEnd_ = true; });
        EnableNewsDetail(false);
        WebViewEvent();
        // Starts last, because a load that ends needs the notice object and the watches that
        // WebViewEvent sets up.
        SetUp(InitializeAsync());
    }

    void ShowListOn(const Ref<ButtonOnClick>& button, const char* script) {
        Watch(button->onClick, [this, script] {
            webview->EvaluateJS(script);
            EnableNewsDetail(false);
        });
    }

    void EnableNewsDetail(bool isDetail) const {
        buttonNewsClose->SetActive(!isDetail);
        buttonNewsDetailClose->SetActive(isDetail);
    }

    void WebViewEvent() {
        // Placed beside the web view under the same parent, so hiding the web view doesn't hide
        // the notice.
        webViewAlertObj_ = Instantiate("WebViewAlertObject", webview->GetObject()->Parent());
        webViewAlertObj_->SetActive(false);
        Watch(webview->onWebViewLoaded(), [this] { EndLoad(true); });
        Watch(webview->onWebViewError(), [this] { EndLoad(false); });
        Watch(webview->onWebViewHttpError(), [this] { EndLoad(false); });
        Watch(webview->onReceiveMessageFromWebView(),
              [this](const std::string& message) { OnReceiveMessageFromWebView(message); });
    }

    // Each tab is a load of its own, so the notice follows every one of them.
    void EndLoad(bool succeeded) {
        // A failed load counts as ended too, or the opening would wait without end when the server
        // can't be reached.
        hasLoadEnded_ = true;
        succeeded ? webview->Show() : webview->Hide();
        webViewAlertObj_->SetActive(!succeeded);
    }

    Routine InitializeAsync() {
        co_await NextFrame();
        // Taking the id also resets it to 0. An id of 12 opens that news item once, and the next
        // visit starts at the top page.
        const int newsId = std::exchange(AppParmanentData::newsSceneDefaultNewsId, 0);
        webview->OpenURL(newsId > 0 ? Config::WebView::newsDetail(newsId) : Config::WebView::newsTop());
        // Pairs with ConnectEnd below, which is reached after a failed load as well.
        Manager::Request::ConnectStart();
        co_await WaitUntil([this] { return hasLoadEnded_; });
        Manager::Request::ConnectEnd();
        SceneAdditiveInitializeEnd();
        // The voice waits until the scene has finished opening, which comes after this scene has
        // reported itself ready.
        co_await WaitUntil([this] { return isSceneAdditiveEnd_; });
        Manager::Audio::PlayVOICE(VoiceList::pibbo_012);
    }

    void OnReceiveMessageFromWebView(const std::string& message) const {
        // This exact word switches to the detail buttons. Other messages are opened in the
        // system's browser only if they are a web address and the page on view comes from
        // URL::url(); the rest are ignored.
        if (message == "news_detail") {
            EnableNewsDetail(true);
        } else if (Platform::IsWebAddress(message) && webview->IsPageFrom(URL::url())) {
            Provided<Platform::SystemShell>().OpenUrl(message);
        }
    }
};

REGISTER_COMPONENT(NewsSceneController);

}  // namespace Zd::Scenes
