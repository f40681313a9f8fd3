#pragma once

// The device's web view: it fetches a page, shows it in the scroll view "pageScroll" under it, and follows its links.
// Every load raises onStarted and then, unless another load replaces it, exactly one of the other three.

#include "Engine/Engine.h"
#include "Engine/Widgets/ScrollView.h"
#include "Platform/Web/NewsPageScript.h"
#include "Platform/Web/PageView.h"

namespace Platform {

class NativeWebView : public Engine::Component {
public:
    static constexpr double timeoutSeconds = 15;

    void LoadURL(const std::string& url);
    // No script runs here. The calls that the news pages know become loads, and others do nothing.
    void EvaluateJS(std::string_view script);
    void SetVisibility(bool visible) const { scroll_->SetActive(visible); }

    // Of the page that is shown.
    const std::string& Url() const { return url_; }

    // These two carry the address, the next two what went wrong.
    Runtime::Subject<std::string> onStarted;
    Runtime::Subject<std::string> onLoaded;
    Runtime::Subject<std::string> onError;
    Runtime::Subject<std::string> onHttpError;
    // What the page says to the game. A link that leaves the page's site is such a message, and is not followed.
    Runtime::Subject<std::string> onMessage;

private:
    void Awake() override;
    Runtime::Routine Load(std::string url);
    void Show(const std::string& url, const std::string& html);
    void Follow(const std::string& link);

    Engine::Bound<Engine::ScrollView> scroll_{this, "pageScroll"};
    Engine::Bound<PageView> page_{this, "pageView"};
    std::string url_;
    NewsPageScript news_;
    Runtime::RoutineHandle load_;
};

}  // namespace Platform
