#pragma once

// Fades, locks or lets taps through its object and all under it.

#include "Engine/Graphics/CanvasElement.h"

namespace Engine {

class CanvasGroup final : public CanvasElement {
public:
    void Affect(PaintState& state) const override { state.alpha *= Clamp01(alpha); }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    void Configure(const LayoutNode& node) override;
};

}  // namespace Engine
