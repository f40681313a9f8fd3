/*
 * Does the part of measuring and arranging that groups share: it collects the items, accounts for
 * the padding and leaves the rest to MeasureItems() and ArrangeItems() of the derived class.
 */
#include "Engine/Widgets/LayoutGroup.h"

#include "Engine/Layout/LayoutNode.h"

namespace Engine {
namespace {

struct Side {
    std::string_view name;
    int axis;
    float alignment;
};

constexpr Side sides[] = {{"left", 0, 0}, {"center", 0, 0.5F}, {"right", 0, 1},
                          {"top", 1, 0},  {"middle", 1, 0.5F}, {"bottom", 1, 1}};

// Each name sets one axis, so an axis that is not named keeps its default, and of two names for
// one axis the last wins: {0.5, 0} with "right" becomes {1, 0}.
Vector2 ReadAlignment(const LayoutNode& node, Vector2 alignment) {
    for (const std::string& name : node.Get<std::vector<std::string>>("align")) {
        const Side* side = std::ranges::find(sides, name, &Side::name);
        if (side == std::end(sides)) node.Fail("\"align\" takes left, center, right, top, middle and bottom.");
        alignment[side->axis] = side->alignment;
    }
    return alignment;
}

}  // namespace

const LayoutGroup* LayoutGroup::On(const Object& object) {
    const LayoutGroup* group = object.FindComponent<LayoutGroup>().Get();
    return group && group->IsEnabled() ? group : nullptr;
}

void LayoutGroup::Configure(const LayoutNode& node) {
    node.Read("gap", gap_);
    node.Read("padding", padding_);
    alignment_ = ReadAlignment(node, alignment_);
}

float LayoutGroup::Measure(int axis) const {
    return MeasureItems(LayoutItem::Under(*GetObject(), axis), axis) + Padding(axis);
}

void LayoutGroup::Arrange(int axis) const {
    // Uses the current size, which must be settled by now. A width of 300 with paddings 10 and 20
    // gives a start of 10 and a length of 270.
    const Span room{padding_[axis], GetTransform().Size()[axis] - Padding(axis)};
    ArrangeItems(LayoutItem::Under(*GetObject(), axis), axis, room);
}

}  // namespace Engine
