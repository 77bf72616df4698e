#pragma once
// Lays its children out in cells of one size, `spacing` apart, filling rows
// (or columns) from a start corner; with a fixed column count the number of
// rows follows from the number of children. Children take the cell size.
// The block of cells is aligned in the rectangle by childAlignment.
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};  // canvas units
    Vec2 spacing{0.0f};             // canvas units between cells
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;        // columns or rows, for the fixed constraints (at least 1)

    int ColumnCount(int childCount) const;
    int RowCount(int childCount) const;
    float PreferredSize(int axis) const override;
    void Arrange() override;
};

}  // namespace engine
