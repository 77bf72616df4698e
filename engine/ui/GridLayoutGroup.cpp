/*
 * Sizes and places children in a grid of equal cells. ColumnCount and RowCount turn the constraint
 * and the number of children into a grid shape, which PreferredSize and Arrange both use, so the
 * size asked for and the placement agree. Under Flexible the shape depends on the current width of
 * the rectangle, so that width must be settled before the row count means anything.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int n) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return count;
        case Constraint::FixedRowCount:
            // Rounds up so that every child has a cell: 7 children in 3 rows need (7 + 2) / 3 = 3
            // columns.
            return std::max(1, (n + count - 1) / count);
        case Constraint::Flexible:
            break;
    }
    const RectTransform* own = GetComponent<RectTransform>();
    const float inner = (own ? own->rect().size.x : 0.0f) - padding.horizontal();
    const float step = cellSize.x + spacing.x;
    // n columns have only n - 1 gaps, so one spacing is added to the width before dividing. With
    // cells of 100, spacing 10 and 320 inside, 330 / 110 gives 3 columns. The 0.001 keeps rounding
    // error from losing a column that fits exactly.
    int cols = step > 0.0f ? static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)) : 1;
    return std::max(1, std::min(cols, std::max(1, n)));
}

int GridLayoutGroup::RowCount(int n) const {
    if (n <= 0) return 0;
    // Rows are reserved even when there are too few children to fill them.
    if (constraint == Constraint::FixedRowCount) return std::max(1, constraintCount);
    const int cols = ColumnCount(n);
    return (n + cols - 1) / cols;
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        // An empty grid asks for no columns, unless their number is fixed; then the width is kept.
        const int cols = n == 0 && constraint != Constraint::FixedColumnCount ? 0 : ColumnCount(n);
        return padding.horizontal() + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    }
    const int rows = RowCount(n);
    return padding.vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::Arrange() {
    const auto kids = LayoutChildren();
    RectTransform* own = GetComponent<RectTransform>();
    if (!own || kids.empty()) return;
    const int n = static_cast<int>(kids.size());
    const int cols = ColumnCount(n);
    const int rows = RowCount(n);
    const Vec2 size = own->rect().size;
    const float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    const float innerW = size.x - padding.horizontal();
    const float innerH = size.y - padding.vertical();
    const float startX = padding.left + (innerW - blockW) * AlignmentX(childAlignment);
    // This offset grows downwards from the top edge, so the vertical alignment factor is inverted.
    // A block larger than the inner space makes the slack negative, and it then overhangs
    // according to its alignment.
    const float startY = padding.top + (innerH - blockH) * (1.0f - AlignmentY(childAlignment));
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 columns and 2 rows, child 3 lands in column 0, row 1 when filling by rows, and in
        // column 1, row 1 when filling by columns. The corner flips below mirror that cell.
        int col = startAxis == StartAxis::Horizontal ? i % cols : i / rows;
        int row = startAxis == StartAxis::Horizontal ? i / cols : i % rows;
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        PlaceChild(*kids[static_cast<size_t>(i)], 0, startX + col * (cellSize.x + spacing.x), cellSize.x);
        PlaceChild(*kids[static_cast<size_t>(i)], 1, startY + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace engine
