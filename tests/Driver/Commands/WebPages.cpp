// The web page on screen. Its links are targets named `link`.

#include "Driver/Journey.h"
#include "Engine/Core/World.h"
#include "Platform/Web/PageView.h"

namespace Driver {
namespace {

std::optional<std::string> PageText(Journey&, Words&) {
    const auto view = Engine::World::Root()->FindComponentInChildren<Platform::PageView>();
    if (!view) return std::nullopt;
    std::string text;
    for (const auto& phrase : view->Page().phrases) text += phrase.text;
    return text;
}

const Value page("page", "", "The text of the web page that is shown.", PageText);

}  // namespace
}  // namespace Driver
