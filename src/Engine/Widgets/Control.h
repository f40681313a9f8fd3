#pragma once

// Base of the widgets that can be pressed. One that is not interactable is tinted and swallows its taps; one that is
// disabled looks as ever and leaves them to the widgets above it.

#include "Engine/Input/PointerHandler.h"

namespace Engine {

class Graphic;

class Control : public PointerHandler {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Whether a press would act now: it is active, enabled and interactable, and so are the canvas groups round it.
    bool IsUsable() const;

    // The graphic on its object, or else the first under it; it is multiplied by the colour while not interactable.
    Ref<Graphic> TargetGraphic() const;
    void SetDisabledColor(Color color);

    // Only for presses that begin while it is usable. Every press is followed by a release.
    Subject<> onPress;
    Subject<> onRelease;

    bool TakesPress() const override { return true; }
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) final;

protected:
    void Configure(const LayoutNode& node) override;
    void Awake() override { RefreshTint(); }

    // A tap that began and ended on it while it was usable.
    virtual void Tapped(const PointerEvent& /*event*/) {}

private:
    void RefreshTint() const;

    Color disabledColor_{0.6F, 0.6F, 0.6F, 1};
    bool interactable_ = true;
    bool pressTaken_ = false;
};

}  // namespace Engine
