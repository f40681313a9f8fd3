#pragma once

// One step of the treasure event: its goal, a gauge and its reward. Its template is TreasureCell.

#include "UI/Items/InventoryImage.h"
#include "UI/Widgets/DesignBackground.h"
#include "UI/Widgets/SliderGuage.h"
#include "View/Treasure/TreasureStep.h"

namespace Zd::View {

class TreasureEventItem : public Component {
public:
    void UpdateItem(const TreasureStep& step);
    // A step that a run has just cleared: the gauge is full, but it bears no mark.
    void UpdateItemForClear(const TreasureEventClear& cleared);

private:
    Bound<DesignBackground> background{this, "background"};
    Bound<Text> textNo{this, "textNo"};
    Bound<Image> imageEventItem{this, "imageEventItem"};
    Bound<Text> textClearCount{this, "textClearCount"};
    Bound<SliderGuage> sliderGuage{this, "sliderGuage"};
    Bound<InventoryReward> inventoryReward{this, "inventoryReward"};
    Bound<Object> clear{this, "clear"};
};

}  // namespace Zd::View
