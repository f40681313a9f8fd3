/*
 * Lays out items in a line along one axis and fits each into the full room on the other. Measuring
 * adds lengths and gaps along the line and takes the largest item across it; arranging first lets
 * Lengths() share out the room and then places the items in turn.
 */
#include "Engine/Widgets/LineGroup.h"

#include "Engine/Layout/Registry.h"

namespace Engine {
namespace {

class Row : public LineGroup {
public:
    Row() : LineGroup(horizontal, {0.5F, 0.5F}) {}
};

class Column : public LineGroup {
public:
    Column() : LineGroup(vertical, {0.5F, 0}) {}
};

}  // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);

float LineGroup::MeasureItems(const Items& items, int axis) const {
    float length = 0;
    for (const LayoutItem& item : items)
        length = axis == along_ ? length + item.Outer() : std::max(length, item.Outer());
    return axis == along_ ? length + Gaps(items.size(), axis) : length;
}

void LineGroup::ArrangeItems(const Items& items, int axis, Span room) const {
    if (axis != along_) {
        for (const LayoutItem& item : items) item.Fit(room, Alignment(axis));
        return;
    }
    float spare = room.length - Gaps(items.size(), axis);
    for (const LayoutItem& item : items) spare -= item.Margins();
    const std::vector<float> lengths = Lengths(items, spare);
    // What is left when nothing grows, or when limits stop the growth, moves the whole line by the
    // alignment. It is negative if the items are too long for the room.
    for (const float length : lengths) spare -= length;

    float start = room.start + spare * Alignment(axis);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Span slot{start, lengths[i] + items[i].Margins()};
        items[i].Place(slot, lengths[i], 0);
        start += slot.length + Gap(axis);
    }
}

// Growing children share what the others leave. In a group that is sized by its content they start from their own.
std::vector<float> LineGroup::Lengths(const Items& items, float room) const {
    const bool fromContent = GetTransform().autoSize[along_];
    std::vector<float> lengths;
    float weights = 0;
    for (const LayoutItem& item : items) {
        room -= lengths.emplace_back(item.Weight() == 0 || fromContent ? item.Length() : 0);
        weights += item.Weight();
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float weight = items[i].Weight();
        if (weight > 0) lengths[i] = items[i].Limit(lengths[i] + room * weight / weights);
    }
    return lengths;
}

}  // namespace Engine
