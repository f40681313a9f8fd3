#pragma once

// Reports the drags that begin on its object or under it, in any direction. A drag cancels the tap of a button there.

#include "Engine/Input/PointerHandler.h"

namespace Engine {

class DragArea : public PointerHandler {
public:
    Subject<PointerEvent> onDragBegin;
    Subject<PointerEvent> onDragEnd;

    bool TakesDrag(const PointerEvent& /*event*/) const override { return true; }
    void OnDragBegin(const PointerEvent& event) override { onDragBegin.OnNext(event); }
    void OnDragEnd(const PointerEvent& event) override { onDragEnd.OnNext(event); }
};

}  // namespace Engine
