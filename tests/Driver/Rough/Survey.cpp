/*
 * Looks over the active objects for what a press would reach now, and names the current place by
 * scene and dialog.
 */
#include "Driver/Rough/Survey.h"

#include "Engine/Core/World.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Widgets/Control.h"

namespace Driver {

using namespace Engine;

std::vector<Spot> FindSpots() {
    std::vector<Spot> spots;
    ForEachActive([&](Object& object) {
        const Ref<PointerHandler> handler = object.FindComponent<PointerHandler>();
        if (!handler || !handler->IsEnabled()) return;
        // Handlers that are not controls, such as lists, pass without this test.
        if (const Ref<Control> control = handler.As<Control>(); control && !control->IsUsable()) return;
        if (const auto point = FindReach(object).point) spots.push_back({&object, *point});
    });
    return spots;
}

std::string CurrentPlace(Journey& journey) {
    Words question("dialog", {});
    // Asks through the script's own `dialog` value, which is empty when none is open.
    const std::optional<std::string> dialog = Value::Run(journey, question);
    return World::Root()->Children().back()->name + (dialog ? " " + *dialog : "");
}

}  // namespace Driver
