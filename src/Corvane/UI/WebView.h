#pragma once

// A web page in a rectangle of the interface, as the template WebPage builds it. It begins hidden. The page is drawn
// on the canvas, so it moves, fades and is covered like any other widget.

#include "Engine/Engine.h"

namespace Platform {
class NativeWebView;
}

namespace Corvane::UI {

class WebView : public Engine::Component {
public:
    // Does nothing for an empty address.
    void OpenURL(const std::string& address);
    void Show() const;
    void Hide() const;
    void EvaluateJS(std::string_view script) const;

    // Whether the page that is shown, and so each of its messages, comes from that site.
    bool IsPageFrom(const std::string& site) const;

    // The address last opened. One that the layout sets opens and shows by itself.
    std::string url;

    Runtime::Stream<std::string> onWebViewStarted() const;
    Runtime::Stream<std::string> onWebViewLoaded() const;
    Runtime::Stream<std::string> onWebViewError() const;
    Runtime::Stream<std::string> onWebViewHttpError() const;
    Runtime::Stream<std::string> onReceiveMessageFromWebView() const;

private:
    void Configure(const Engine::LayoutNode& node) override { node.Read("url", url); }
    void Awake() override;
    void Start() override;

    Runtime::Ref<Platform::NativeWebView> view_;
    bool isOpened_ = false;
};

}  // namespace Corvane::UI
