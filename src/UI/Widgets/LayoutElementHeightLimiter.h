#pragma once

// Keeps a text area's height between two bounds, and tells when its text is taller and has to scroll.

#include "Common/Prelude.h"
#include "Engine/Widgets/LayoutElement.h"

namespace Zd::UI {

class LayoutElementHeightLimiter : public Component {
public:
    // The owner pushes the text's preferred height here.
    Subject<float> onHeightChanged;
    Subject<bool> subOverMaxHeight;

private:
    void Configure(const LayoutNode& node) override;
    void Awake() override;

    float minHeight_ = 400;
    float maxHeight_ = 900;
    // The area, by default this object; and its content, which is at least as high as the lower bound.
    Bound<LayoutElement> layoutElementParent_{this, "layoutElementParent", Binding::Optional};
    Bound<LayoutElement> layoutElementTarget_{this, "layoutElementTarget", Binding::Optional};
};

}  // namespace Zd::UI
