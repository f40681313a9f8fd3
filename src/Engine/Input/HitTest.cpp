#include "Engine/Input/HitTest.h"

#include <ranges>

#include "Engine/Core/World.h"
#include "Engine/Input/InputShield.h"

namespace Engine {
namespace {

Object* Topmost(Object& object, Vector2 point) {
    if (!object.IsActiveSelf()) return nullptr;
    for (const auto& child : object.Children() | std::views::reverse) {
        if (Object* hit = Topmost(*child, point)) return hit;
    }
    const bool inside = object.transform.LocalRect().Contains(object.transform.ToLocal({point, 0}));
    return inside && object.FindComponent<PointerHandler>() ? &object : nullptr;
}

}  // namespace

Ref<Object> HitTest::At(Vector2 point) {
    const auto shield = InputShield::Top();
    return Topmost(*(shield ? shield->GetObject() : World::Root()), point);
}

Ref<PointerHandler> HitTest::PressHandler(const Ref<Object>& hit) {
    return FindHandler(hit, [](PointerHandler& handler) { return handler.TakesPress(); });
}

Ref<PointerHandler> HitTest::FindHandler(const Ref<Object>& hit, const std::function<bool(PointerHandler&)>& takes) {
    for (Ref<Object> object = hit; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsActiveAndEnabled() && takes(*handler)) return handler;
        }
        if (const auto shield = InputShield::Top(); shield && shield->GetObject() == object) break;
    }
    return {};
}

}  // namespace Engine
