#pragma once

// Tells where a drag over its object is, and where it ends, in that object's own coordinates.

#include "Common/Prelude.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Input/PointerHandler.h"

namespace Zd::Scenes::Home {

class DragAndDropManager : public PointerHandler {
public:
    Subject<Vector2> touchPosition;
    Subject<Vector2> touchEndPosition;

private:
    bool TakesDrag(const PointerEvent& /*event*/) const override { return true; }
    void OnDrag(const PointerEvent& event) override { touchPosition.OnNext(Local(event)); }
    void OnDragEnd(const PointerEvent& event) override { touchEndPosition.OnNext(Local(event)); }

    Vector2 Local(const PointerEvent& event) const { return HitTest::ToLocal(*GetObject(), event.position); }
};

}  // namespace Zd::Scenes::Home
