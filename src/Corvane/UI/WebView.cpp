/*
 * Steers the native web view that sits on the same object and hands out its event streams. Awake
 * fetches that view, so none of the other calls works before it. Start then opens the address from
 * the layout, unless OpenURL has been called already.
 */
#include "Corvane/UI/WebView.h"

#include "Platform/Http/Url.h"
#include "Platform/Web/NativeWebView.h"
#include "Runtime/Timers.h"

namespace Corvane::UI {

using namespace Runtime;

REGISTER_COMPONENT(WebView);

void WebView::Awake() {
    view_ = GetComponent<Platform::NativeWebView>();
    Hide();
}

void WebView::Start() {
    // After an earlier OpenURL, showing the page is left to the caller.
    if (url.empty() || isOpened_) return;
    OpenURL(url);
    // Showing waits for the timer, not for the page to load.
    Watch(Timer(0.5), [this] { Show(); });
}

void WebView::OpenURL(const std::string& address) {
    if (address.empty()) return;
    url = address;
    isOpened_ = true;
    view_->LoadURL(url);
}

void WebView::Show() const {
    view_->SetVisibility(true);
}

void WebView::Hide() const {
    view_->SetVisibility(false);
}

void WebView::EvaluateJS(std::string_view script) const {
    view_->EvaluateJS(script);
}

bool WebView::IsPageFrom(const std::string& site) const {
    const auto origin = Platform::Origin::Of(view_->Url());
    // Without the first test, two addresses that both lack an origin would count as the same site.
    return origin && origin == Platform::Origin::Of(site);
}

Stream<std::string> WebView::onWebViewStarted() const {
    return view_->onStarted;
}

Stream<std::string> WebView::onWebViewLoaded() const {
    return view_->onLoaded;
}

Stream<std::string> WebView::onWebViewError() const {
    return view_->onError;
}

Stream<std::string> WebView::onWebViewHttpError() const {
    return view_->onHttpError;
}

Stream<std::string> WebView::onReceiveMessageFromWebView() const {
    return view_->onMessage;
}

}  // namespace Corvane::UI
