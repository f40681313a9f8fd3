#pragma once

// A control that reports its taps.

#include "Engine/Widgets/Control.h"

namespace Engine {

class Button : public Control {
public:
    Subject<> onClick;

protected:
    void Tapped(const PointerEvent& /*event*/) override { onClick.OnNext(); }
};

}  // namespace Engine
