/*
 * Turns each height pushed into onHeightChanged into a bounded minimum height for the area, and
 * reports whether the text exceeds the upper bound.
 */
#include "UI/Widgets/LayoutElementHeightLimiter.h"

namespace Zd::UI {

REGISTER_COMPONENT(LayoutElementHeightLimiter);

void LayoutElementHeightLimiter::Configure(const LayoutNode& node) {
    node.Read("minHeight", minHeight_);
    node.Read("maxHeight", maxHeight_);
}

void LayoutElementHeightLimiter::Awake() {
    // After this line the area is present, so the code below uses it unchecked.
    if (!layoutElementParent_) layoutElementParent_ = GetObject()->GetOrAddComponent<LayoutElement>();
    layoutElementParent_->SetMinHeight(minHeight_);
    layoutElementParent_->SetMaxHeight(maxHeight_);
    if (layoutElementTarget_) layoutElementTarget_->SetMinHeight(minHeight_);

    Watch(onHeightChanged, [this](float height) {
        // With bounds of 400 and 900, a height of 300 gives 400 and reports false; 1200 gives 900
        // and reports true.
        layoutElementParent_->SetMinHeight(std::max(minHeight_, std::min(maxHeight_, height)));
        subOverMaxHeight.OnNext(height > maxHeight_);
    });
}

}  // namespace Zd::UI
