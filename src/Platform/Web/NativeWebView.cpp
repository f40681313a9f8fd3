/*
 * Loads pages over HTTP one at a time, lays them out at the view's own width and turns taps and
 * known script calls into further loads. Both meet in Follow, which either starts Load again or
 * hands the address to the game. url_ changes only when a page is shown, so relative links resolve
 * against the visible page even while another is loading.
 */
#include "Platform/Web/NativeWebView.h"

#include "Platform/Http/Http.h"
#include "Platform/Http/Url.h"
#include "Runtime/Provided.h"

namespace Platform {

using namespace Runtime;

REGISTER_COMPONENT(NativeWebView);

void NativeWebView::Awake() {
    Watch(page_->onLink, [this](const std::string& link) { Follow(link); });
}

void NativeWebView::LoadURL(const std::string& url) {
    // A load that is replaced here raises no further events, so its page cannot appear over the
    // newer one.
    load_.Stop();
    load_ = StartRoutine(Load(url));
}

void NativeWebView::EvaluateJS(std::string_view script) {
    if (const auto link = news_.Call(script)) Follow(*link);
}

Routine NativeWebView::Load(std::string url) {
    onStarted.OnNext(url);
    // Without redirects the page is known to come from where it was asked for, which its messages are judged by.
    const HttpResponse response =
        co_await Provided<Http>().Send({.url = url, .redirectLimit = 0, .timeoutSeconds = timeoutSeconds});
    if (response.outcome != HttpResponse::Outcome::Answered) co_return onError.OnNext(response.error);
    if (!response.IsOk()) co_return onHttpError.OnNext(std::to_string(response.status));

    Show(url, std::string(response.body.begin(), response.body.end()));
    onLoaded.OnNext(url);
    if (const auto message = NewsPageScript::Loaded(url)) onMessage.OnNext(*message);
}

void NativeWebView::Show(const std::string& url, const std::string& html) {
    url_ = url;
    page_->Show(WebPage::LayOut(html, GetTransform().Size().x));
    scroll_->SetOffset(0);
}

void NativeWebView::Follow(const std::string& link) {
    const std::optional<std::string> address = ResolveUrl(url_, link);
    if (!address) return;
    Origin::Of(*address) == Origin::Of(url_) ? LoadURL(*address) : onMessage.OnNext(*address);
}

}  // namespace Platform
