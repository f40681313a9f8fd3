/*
 * Lays items out in rows of a fixed number of columns. All columns share one width, while each row
 * is as high as its tallest item. Measuring and arranging both split the items with Lines, so they
 * agree on the rows, and ArrangeDown reuses MeasureItems to find the spare height.
 */
#include "Engine/Widgets/Grid.h"

#include <span>

#include "Engine/Layout/LayoutNode.h"
#include "Engine/Layout/Registry.h"

namespace Engine {
namespace {

using Line = std::span<const LayoutItem>;

// Seven items in 3 columns give lines of 3, 3 and 1. The lines are views into `items` and must not
// outlive it. `columns` must be at least 1, or the loop would not advance.
std::vector<Line> Lines(Line items, std::size_t columns) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < items.size(); i += columns) {
        lines.push_back(items.subspan(i, std::min(columns, items.size() - i)));
    }
    return lines;
}

float Largest(Line items) {
    float largest = 0;
    for (const LayoutItem& item : items) largest = std::max(largest, item.Outer());
    return largest;
}

}  // namespace

REGISTER_COMPONENT(Grid);

void Grid::Configure(const LayoutNode& node) {
    LayoutGroup::Configure(node);
    const int columns = node.Require<int>("columns");
    if (columns < 1) node.Fail("\"columns\" must be at least 1.");
    columns_ = static_cast<std::size_t>(columns);
}

float Grid::MeasureItems(const Items& items, int axis) const {
    // All columns count, even if there are too few items to fill one row.
    if (axis == horizontal) return Largest(items) * static_cast<float>(columns_) + Gaps(columns_, axis);
    const std::vector<Line> lines = Lines(items, columns_);
    float height = Gaps(lines.size(), axis);
    for (const Line line : lines) height += Largest(line);
    return height;
}

void Grid::ArrangeItems(const Items& items, int axis, Span room) const {
    axis == horizontal ? ArrangeAcross(items, room) : ArrangeDown(items, room);
}

void Grid::ArrangeAcross(const Items& items, Span room) const {
    // A pitch is a cell and its gap. The extra gap in the sum stands for the one missing after the
    // last cell: a room of 320 with gaps of 10 and 3 columns gives 110, so cells are 100 wide.
    const float pitch = (room.length + Gap(horizontal)) / static_cast<float>(columns_);
    for (const Line line : Lines(items, columns_)) {
        // A short line is shifted by its share of the empty cells. One item of 3 at a pitch of 110
        // and an alignment of 0.5 moves by 110, into the middle.
        float start = room.start + pitch * static_cast<float>(columns_ - line.size()) * Alignment(horizontal);
        for (const LayoutItem& item : line) {
            item.Fit({start, pitch - Gap(horizontal)}, 0.5F);
            start += pitch;
        }
    }
}

void Grid::ArrangeDown(const Items& items, Span room) const {
    // Rows keep their measured heights, and the alignment places them in the room left over: 100
    // to spare at 0.5 starts them 50 in.
    float start = room.start + (room.length - MeasureItems(items, vertical)) * Alignment(vertical);
    for (const Line line : Lines(items, columns_)) {
        const float height = Largest(line);
        for (const LayoutItem& item : line) item.Fit({start, height}, 0.5F);
        start += height + Gap(vertical);
    }
}

}  // namespace Engine
