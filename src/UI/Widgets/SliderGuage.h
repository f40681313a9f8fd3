#pragma once

// A progress gauge on the Slider of its object. Under it, and each optional: the Text "textProgress" reads "3/10",
// "guageStart" shows above 0 and "guageEnd" at the maximum.

#include "Common/Prelude.h"

namespace Zd::UI {

class SliderGuage : public Component {
public:
    void Initialize(int minValue, int maxValue, int count);
    // A text that is not empty stands in place of the count from then on.
    void Initialize(int minValue, int maxValue, int count, std::string defaultTextProgress);

    // Each value pushed in becomes the gauge's.
    Subject<int> onCountUp;

private:
    void Configure(const LayoutNode& node) override { node.Read("defaultTextProgress", defaultTextProgress_); }
    void Awake() override;
    void Show(int count) const;

    int minValue_ = 0;
    int maxValue_ = 1;
    std::string defaultTextProgress_;
};

}  // namespace Zd::UI
