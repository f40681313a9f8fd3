#include "Engine/Widgets/LayoutGroup.h"

#include "Engine/Layout/LayoutNode.h"

namespace Engine {
namespace {

Vector2 ReadAlignment(const LayoutNode& node, Vector2 alignment) {
    for (const std::string& side : node.Get<std::vector<std::string>>("align")) {
        if (side == "left" || side == "center" || side == "right") {
            alignment.x = side == "left" ? 0 : side == "center" ? 0.5F : 1;
        } else if (side == "top" || side == "middle" || side == "bottom") {
            alignment.y = side == "top" ? 0 : side == "middle" ? 0.5F : 1;
        } else {
            node.Fail("\"align\" takes left, center, right, top, middle and bottom.");
        }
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
    const Span room{padding_[axis], GetTransform().Size()[axis] - Padding(axis)};
    ArrangeItems(LayoutItem::Under(*GetObject(), axis), axis, room);
}

}  // namespace Engine
