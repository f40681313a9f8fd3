/*
 * Answers how long an object wants to be along one axis, and then sizes and places it there.
 * Length() asks the content, which may be a nested group, the object's own measurable component or
 * its largest child, so measuring recurses down the tree. Place() and Fit() write the result to
 * the transform, turning offsets from the left or top into local coordinates.
 */
#include "Engine/Widgets/LayoutItem.h"

#include "Engine/Graphics/Measurable.h"
#include "Engine/Widgets/LayoutGroup.h"

namespace Engine {
namespace {

float MeasureOwn(const Object& object, int axis) {
    for (const auto& component : object.Components()) {
        if (auto* content = dynamic_cast<Measurable*>(component.get())) {
            // A height is measured for the current width, so the widths must be settled before the
            // heights.
            return content->PreferredSize(axis == horizontal ? Measurable::unlimited : object.transform.Size().x)[axis];
        }
    }
    return 0;
}

// Children that fill are backgrounds and the like: they follow the size and have no say in it.
float LargestChild(const Object& object, int axis) {
    float largest = 0;
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const LayoutItem item(*child, axis);
        if (!item.IsIgnored() && !item.Fills()) largest = std::max(largest, item.Outer());
    }
    return largest;
}

}  // namespace

LayoutItem::LayoutItem(Object& object, int axis)
    : object_(&object), element_(object.FindComponent<LayoutElement>().Get()), axis_(axis) {}

std::vector<LayoutItem> LayoutItem::Under(const Object& parent, int axis) {
    std::vector<LayoutItem> items;
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const LayoutItem item(*child, axis); !item.IsIgnored()) items.push_back(item);
    }
    return items;
}

bool LayoutItem::Fills() const {
    return object_->transform.AnchorMin()[axis_] != object_->transform.AnchorMax()[axis_];
}

// A child that fills takes part in growing with a weight of 1 even without a LayoutElement.
float LayoutItem::Weight() const {
    if (element_ && element_->Grow() > 0) return element_->Grow();
    return Fills() ? 1 : 0;
}

float LayoutItem::Length() const {
    // Without autoSize or a stretch between anchors, the size delta is the length itself, and it
    // is taken as it is, without the limits.
    return IsAuto() || Fills() ? Limit(Content()) : object_->transform.SizeDelta()[axis_];
}

float LayoutItem::Margins() const {
    return object_->transform.margin[axis_] + object_->transform.margin[axis_ + 2];
}

float LayoutItem::Limit(float length) const {
    if (!element_) return std::max(length, 0.0F);
    // The minimum is applied last, so it wins if it exceeds the maximum.
    return std::max(element_->MinSize()[axis_], std::min(length, element_->MaxSize()[axis_]));
}

float LayoutItem::Content() const {
    if (const LayoutGroup* group = LayoutGroup::On(*object_)) return group->Measure(axis_);
    const float own = MeasureOwn(*object_, axis_);
    return own > 0 ? own : LargestChild(*object_, axis_);
}

void LayoutItem::Resize(float length) const {
    Transform& transform = object_->transform;
    Vector2 sizeDelta = transform.SizeDelta();
    const float anchorSpan = transform.AnchorMax()[axis_] - transform.AnchorMin()[axis_];
    // The size delta is what comes on top of the stretch between the anchors: to be 380 long in a
    // parent of 400 with anchors 0 and 1, it must be -20.
    sizeDelta[axis_] = length - anchorSpan * object_->Parent()->transform.Size()[axis_];
    transform.SetSizeDelta(sizeDelta);
}

void LayoutItem::Place(Span slot, float length, float alignment) const {
    Resize(length);
    Transform& transform = object_->transform;
    const float offset = slot.start + transform.margin[axis_] + (slot.length - Margins() - length) * alignment;
    const Rect parent = object_->Parent()->transform.LocalRect();
    // Local y grows upwards while offsets grow downwards, so the vertical axis counts from the
    // parent's top edge to the item's lower one.
    const float low = axis_ == horizontal ? parent.min.x + offset : parent.max.y - offset - length;
    Vector3 position = transform.LocalPosition();
    position[axis_] = low + length * transform.Pivot()[axis_];
    transform.SetLocalPosition(position);
}

void LayoutItem::Fit(Span slot, float alignment) const {
    const float room = Limit(slot.length - Margins());
    if (Fills()) return Place(slot, room, alignment);

    const float anchor = object_->transform.AnchorMin()[axis_];
    // Anchor 1 is the top but alignment 1 is the bottom, hence the flip. Only an anchor at 0.5
    // leaves the choice to the group.
    if (anchor != 0.5F) alignment = axis_ == horizontal ? anchor : 1 - anchor;
    // An automatic width gives way, so that a long text wraps.
    Place(slot, IsAuto() && axis_ == horizontal ? std::min(Length(), room) : Length(), alignment);
}

}  // namespace Engine
