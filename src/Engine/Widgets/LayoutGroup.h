#pragma once

// Base of the components that place their object's children: Row, Column and Grid.

#include "Engine/Widgets/LayoutItem.h"

namespace Engine {

class LayoutGroup : public Component {
public:
    // The enabled group on that object, or null.
    static const LayoutGroup* On(const Object& object);

    // The length that its children and its padding ask for.
    float Measure(int axis) const;
    void Arrange(int axis) const;

protected:
    using Items = std::vector<LayoutItem>;

    explicit LayoutGroup(Vector2 alignment) : alignment_(alignment) {}

    void Configure(const LayoutNode& node) override;

    virtual float MeasureItems(const Items& items, int axis) const = 0;
    virtual void ArrangeItems(const Items& items, int axis, Span room) const = 0;

    float Gap(int axis) const { return gap_[axis]; }
    float Gaps(std::size_t count, int axis) const { return count > 1 ? gap_[axis] * static_cast<float>(count - 1) : 0; }
    // From 0 at the left or top to 1 at the right or bottom.
    float Alignment(int axis) const { return alignment_[axis]; }

private:
    float Padding(int axis) const { return padding_[axis] + padding_[axis + 2]; }

    Vector2 gap_{0};
    Vector4 padding_{0};
    Vector2 alignment_;
};

}  // namespace Engine
