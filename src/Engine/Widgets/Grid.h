#pragma once

// Children in lines of equal cells, from the top left. A line is as high as its tallest child.

#include "Engine/Widgets/LayoutGroup.h"

namespace Engine {

class Grid : public LayoutGroup {
public:
    Grid() : LayoutGroup({0, 0}) {}

protected:
    void Configure(const LayoutNode& node) override;

private:
    float MeasureItems(const Items& items, int axis) const override;
    void ArrangeItems(const Items& items, int axis, Span room) const override;
    void ArrangeAcross(const Items& items, Span room) const;
    void ArrangeDown(const Items& items, Span room) const;

    std::size_t columns_ = 1;
};

}  // namespace Engine
