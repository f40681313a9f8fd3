#pragma once

// Draws a web page, as tall as the page is, and reports taps on its links. It is the content of a scroll view.

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Measurable.h"
#include "Engine/Text/TextLayout.h"
#include "Platform/Web/WebPage.h"
#include "Runtime/Stream.h"

namespace Platform {

class PageView : public Engine::Graphic, public Engine::Measurable {
public:
    void Show(WebPage page);
    const WebPage& Page() const { return page_; }

    Runtime::Subject<std::string> onLink;

    Engine::Vector2 PreferredSize(float /*availableWidth*/) override { return {0, page_.height}; }
    void Paint(Engine::Painter& painter) const override;

private:
    void AddLink(const WebPage::Link& link);

    WebPage page_;
    // One for each of the page's phrases.
    std::vector<Engine::TextLayout> shaped_;
    Runtime::Ref<Engine::Object> links_;
};

}  // namespace Platform
