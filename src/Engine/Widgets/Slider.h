#pragma once

// A value between two limits, from left to right. Under it, "fill" covers that part of its parent and "handle" stands
// at that point of its parent. A read-only slider is a gauge.

#include "Engine/Widgets/Control.h"
#include "Runtime/Property.h"

namespace Engine {

class Slider : public Control {
    Property<float> value_;

public:
    const Property<float>& value = value_;
    // Kept within the limits.
    void SetValue(float newValue);

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);

    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(Lerp(min_, max_, fraction)); }

    bool HasHitArea() const override { return !readOnly_; }
    bool TakesPress() const override { return !readOnly_; }
    bool TakesDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

protected:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    // Not at the press, which may be the beginning of a scroll.
    void Tapped(const PointerEvent& event) override { MoveTo(event.position); }

private:
    float Allowed(float wanted) const;
    void MoveTo(Vector2 pointer);
    void Show() const;

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    bool readOnly_ = false;
    Ref<Object> fill_;
    Ref<Object> handle_;
};

}  // namespace Engine
