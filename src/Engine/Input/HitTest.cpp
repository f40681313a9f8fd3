/*
 * Finds the object under a window point and the handlers that answer for it. At converts the point
 * to canvas coordinates, goes through the visible canvases from last to first and lets Topmost
 * search each tree. Topmost accepts an object if its rectangle covers the point, something on it
 * stops the pointer and IsExposed lets the pointer through. FindHandler climbs from a hit object
 * to a component that takes the gesture. The top InputShield limits both searches.
 */
#include "Engine/Input/HitTest.h"

#include <ranges>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Clip.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputShield.h"

namespace Engine {
namespace {

template <class T>
const T* Enabled(const Object& object) {
    const T* component = object.FindComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

// The box is asked too, because a rectangle scaled to nothing has no coordinates of its own.
bool Covers(const Transform& transform, Vector2 world) {
    return WorldRect(transform).Contains(world) && transform.LocalRect().Contains(transform.ToLocal({world, 0}));
}

// A handler with a hit area stops the pointer even where no graphic does.
bool StopsPointer(const Object& object) {
    const auto* graphic = Enabled<Graphic>(object);
    if (graphic && graphic->raycastTarget) return true;
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && handler->IsEnabled() && handler->HasHitArea();
    });
}

// Whether the clips, groups and shield above the object let the pointer reach it.
bool IsExposed(Object& object, Vector2 world) {
    // The shield is cleared when the climb passes its object, so one that is left at the end means
    // that the object lies outside the shielded part.
    Ref<InputShield> shield = InputShield::Top();
    for (Ref<Object> above = &object; above; above = above->Parent()) {
        if (Enabled<Clip>(*above) && !WorldRect(above->transform).Contains(world)) return false;
        if (const auto* group = Enabled<CanvasGroup>(*above); group && !group->blocksRaycasts) return false;
        if (shield && shield->GetObject() == above) shield = nullptr;
    }
    return !shield;
}

// Children are asked before their parent, the last one first. They are asked even where the
// parent's rectangle misses the point, so a child that sticks out can be hit. A child with an
// enabled Canvas is passed over, since only At goes into canvases.
Object* Topmost(Object& object, Vector2 world) {
    for (const auto& child : object.Children() | std::views::reverse) {
        if (!child->IsActiveSelf() || Enabled<Canvas>(*child)) continue;
        if (Object* hit = Topmost(*child, world)) return hit;
    }
    return Covers(object.transform, world) && StopsPointer(object) && IsExposed(object, world) ? &object : nullptr;
}

}  // namespace

Ref<Object> HitTest::At(Vector2 point) {
    for (const Canvas* canvas : Canvas::Visible() | std::views::reverse) {
        if (Object* hit = Topmost(*canvas->GetObject(), Screen::ToCanvas(point))) return hit;
    }
    return {};
}

Vector2 HitTest::ToLocal(const Object& object, Vector2 point) {
    return object.transform.ToLocal({Screen::ToCanvas(point), 0});
}

Rect HitTest::WindowRect(const Object& object) {
    const Rect world = WorldRect(object.transform);
    return {Screen::FromCanvas(world.min), Screen::FromCanvas(world.max)};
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
        // The shield's own object has been asked by now, but nothing above it may be.
        if (const auto shield = InputShield::Top(); shield && shield->GetObject() == object) break;
    }
    return {};
}

}  // namespace Engine
