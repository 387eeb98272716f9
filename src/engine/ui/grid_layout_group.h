#pragma once
// GridLayoutGroup: children in cells of one size, filled row by row (or
// column by column) from a start corner. The number of columns follows
// from the group's width, or is fixed by a column or row count. The block
// of used cells is aligned inside the padded rectangle by the child
// alignment. Cell sizes are set in the horizontal pass and positions in the
// vertical pass, once the group's own size is known on both axes.

#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)

    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;

    Vec2 GetCellSize() const { return cellSize_; }
    // Negative or non-finite sizes are refused with a log line.
    void SetCellSize(Vec2 size);
    Vec2 GetSpacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    Corner GetStartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
    // Horizontal fills rows first, vertical fills columns first.
    Axis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
    int GetConstraintCount() const { return constraintCount_; }
    // At least 1; smaller counts are raised to 1 with a log line.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // How many cells fit along an axis of the group's own rectangle.
    int CellsThatFit(Axis axis) const;
    void PlaceCells();

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
