#pragma once

// Turns a quick sideways drag, on its object or on anything under it, into a left or a right swipe.

#include "Common/Prelude.h"
#include "Engine/Widgets/DragArea.h"

namespace Zd::UI {

class SwipeManager : public DragArea {
public:
    // Each carries the distance travelled sideways.
    Subject<float> OnSwipeLeft;
    Subject<float> OnSwipeRight;

    // While this is off, a drag is no swipe, and still no tap.
    bool isEnabled = true;

    float ThresholdSenconds = 1;
    float ThresholdDistance = 100;

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;
    void Judge(float travel) const;

    double beginTime_ = 0;
};

}  // namespace Zd::UI
