#pragma once

// Something visible on a canvas. A subclass draws itself in Paint (Engine/Graphics/Painter.h).

#include <optional>

#include "Engine/Graphics/CanvasElement.h"

namespace Engine {

class Graphic : public CanvasElement {
public:
    Color color;
    // Multiplies the colour. It belongs to the widget that the graphic is part of, as a button's pressed look.
    Color tint;
    // The colour at the lower edge, if it differs. It fades with `color`.
    std::optional<Color> gradient;
    // Whether its rectangle catches taps.
    bool raycastTarget = true;

protected:
    void Configure(const LayoutNode& node) override;

    Color TopColor() const { return color * tint; }
    Color BottomColor() const { return gradient ? gradient->WithAlpha(gradient->a * color.a) * tint : TopColor(); }
};

}  // namespace Engine
