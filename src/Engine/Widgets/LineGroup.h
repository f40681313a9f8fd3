#pragma once

// Row and Column: children one after the other, from the left or from the top.

#include "Engine/Widgets/LayoutGroup.h"

namespace Engine {

class LineGroup : public LayoutGroup {
protected:
    LineGroup(int along, Vector2 alignment) : LayoutGroup(alignment), along_(along) {}

private:
    float MeasureItems(const Items& items, int axis) const override;
    void ArrangeItems(const Items& items, int axis, Span room) const override;
    std::vector<float> Lengths(const Items& items, float room) const;

    int along_;
};

}  // namespace Engine
