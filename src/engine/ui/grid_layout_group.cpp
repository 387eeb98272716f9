/*
 * Arranges children in equal cells, with the number of columns and rows fixed by a constraint or
 * taken from the space available. Horizontal input reports the widths, SetLayoutHorizontal sizes
 * the children, vertical input derives the height, and SetLayoutVertical places the children on
 * both axes. The vertical steps depend on the horizontal ones having run, because a free grid's
 * row count follows from its settled width.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Floor or ceiling to int without overflow on huge or non-finite values.
int SafeInt(float v) {
    // NaN is the one value unequal to itself. It has to be caught here, since both range tests are
    // false for it and converting it to int is undefined.
    if (!(v == v)) return 0;
    if (v > float(INT_MAX / 2)) return INT_MAX / 2;
    if (v < float(INT_MIN / 2)) return INT_MIN / 2;
    return int(v);
}
int FloorToInt(float v) { return SafeInt(std::floor(v)); }
int CeilToInt(float v) { return SafeInt(std::ceil(v)); }

// Rounds up for a non-negative a: 7 by 3 is 2 with a remainder, so 3. A divisor of 0 or less
// returns a instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? a : a / b + (a % b > 0 ? 1 : 0); }

}  // namespace

// If either part fails the check, the old size stays. A negative part is only raised to 0, so (-5,
// 20) becomes (0, 20).
void GridLayoutGroup::SetCellSize(Vec2 size) {
    if (!CheckFinite(size.x, "cellSize.x") || !CheckFinite(size.y, "cellSize.y")) return;
    if (size.x < 0 || size.y < 0) {
        Log::Warning("GridLayoutGroup on \"" + GetGameObject()->Path() + "\": cellSize must not be negative, got (" +
                     std::to_string(size.x) + ", " + std::to_string(size.y) + "); using 0 for negative parts.");
        size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    }
    SetProperty(cellSize_, size);
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    if (CheckFinite(spacing.x, "spacing.x") && CheckFinite(spacing.y, "spacing.y")) SetProperty(spacing_, spacing);
}

// Raised to at least 1 because the input calculations and PlaceCells divide by it.
void GridLayoutGroup::SetConstraintCount(int count) {
    if (count < 1) {
        GameObject* go = GetGameObject();
        Log::Warning("GridLayoutGroup on \"" + (go ? go->Path() : std::string("?")) +
                     "\": constraintCount must be at least 1, got " + std::to_string(count) + "; using 1.");
        count = 1;
    }
    SetProperty(constraintCount_, count);
}

int GridLayoutGroup::CellsThatFit(Axis axis) const {
    bool horizontal = axis == Axis::Horizontal;
    float cell = horizontal ? cellSize_.x : cellSize_.y;
    float gap = horizontal ? spacing_.x : spacing_.y;
    float padding = horizontal ? padding_.Horizontal() : padding_.Vertical();
    // Zero-size cells all fit in one line.
    if (cell + gap <= 0) return INT_MAX / 2;
    // The small slack keeps an exact fit from losing a cell to rounding.
    return std::max(1, FloorToInt((OwnSize(axis) - padding + gap + 0.001f) / (cell + gap)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = int(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // The slack keeps float error from adding a column to a whole quotient: 6 children in 3
        // rows need 2 columns, 7 need 3.
        minColumns = preferredColumns = CeilToInt(float(count) / float(constraintCount_) - 0.001f);
    } else {
        // A square block is the natural shape of a free grid.
        minColumns = 1;
        preferredColumns = CeilToInt(std::sqrt(float(count)));
    }
    float step = cellSize_.x + spacing_.x;
    // The step counts a gap after every column, so the last one is taken off: 3 columns of 100
    // with gaps of 10 ask for 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(padding_.Horizontal() + step * float(minColumns) - spacing_.x,
                          padding_.Horizontal() + step * float(preferredColumns) - spacing_.x, -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = int(RectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilToInt(float(count) / float(constraintCount_) - 0.001f);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The width is known by now: as many rows as the columns that fit need.
        RectTransform* rt = GetRectTransform();
        float width = rt ? rt->GetRect().width : 0;
        float step = cellSize_.x + spacing_.x;
        int columns = step <= 0 ? INT_MAX / 2
                                : std::max(1, FloorToInt((width - padding_.Horizontal() + spacing_.x + 0.001f) / step));
        // With a width of 250, cells of 100 and gaps of 10, 260 / 110 gives 2 columns, so 7
        // children need 4 rows.
        minRows = CeilDiv(count, columns);
    }
    float space = padding_.Vertical() + (cellSize_.y + spacing_.y) * float(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, Axis::Vertical);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only: positions need the height, which is not final yet.
    if (!BeginPlacing(true)) return;
    for (const auto& ref : RectChildren()) {
        RectTransform* child = ref.Get();
        if (!child) continue;
        // With both anchors on the same point, the size delta is the child's size itself;
        // stretched anchors would add the parent's extent to it.
        if (child->AnchorMin() != Vec2{0, 1} || child->AnchorMax() != Vec2{0, 1}) child->SetAnchors({0, 1}, {0, 1});
        if (child->SizeDelta() != cellSize_) child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    if (BeginPlacing(false)) PlaceCells();
}

void GridLayoutGroup::PlaceCells() {
    const auto& children = RectChildren();
    int count = int(children.size());
    // An empty group must leave here: the clamps below would otherwise get an upper bound of 0
    // under a lower bound of 1, which std::clamp does not allow.
    if (count == 0) return;
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = CellsThatFit(Axis::Horizontal);
        rows = CellsThatFit(Axis::Vertical);
    }

    // Cells per line along the start axis, and the block of cells in use
    // (a free grid that overflows keeps placing past its block).
    bool rowsFirst = startAxis_ == Axis::Horizontal;
    int perLine = rowsFirst ? columns : rows;
    int usedColumns, usedRows;
    if (rowsFirst) {
        // Alignment and mirroring measure the cells in use, not those that would fit: 5 children
        // where 10 columns fit make a block of 5 by 1.
        usedColumns = std::clamp(columns, 1, count);
        // A fixed row count stays reserved even if filling by rows leaves some empty: 4 children
        // in 3 rows get 2 columns and fill two rows, yet the block counts 3.
        usedRows = constraint_ == Constraint::FixedRowCount ? std::min(rows, count)
                                                            : std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = constraint_ == Constraint::FixedColumnCount ? std::min(columns, count)
                                                                  : std::clamp(columns, 1, CeilDiv(count, perLine));
    }

    Vec2 required{float(usedColumns) * cellSize_.x + float(usedColumns - 1) * spacing_.x,
                  float(usedRows) * cellSize_.y + float(usedRows - 1) * spacing_.y};
    Vec2 start{GetStartOffset(Axis::Horizontal, required.x), GetStartOffset(Axis::Vertical, required.y)};
    // The corner's value holds two choices: odd values start from the right, 2 and 3 from the
    // bottom.
    bool fromRight = int(startCorner_) % 2 == 1;
    bool fromBottom = int(startCorner_) / 2 == 1;
    for (int i = 0; i < count; ++i) {
        RectTransform* child = children[i].Get();
        // A child that is gone leaves its cell empty; the others keep their places because the
        // cell follows from the index.
        if (!child) continue;
        int x = rowsFirst ? i % perLine : i / perLine;
        int y = rowsFirst ? i / perLine : i % perLine;
        // With 3 per line, child 5 sits at x 2, y 1; from the right in 3 columns its x becomes 0.
        // A child past the block gets a negative index when mirrored and so overflows on the side
        // away from the start corner.
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        SetChildAlongAxis(child, Axis::Horizontal, start.x + (cellSize_.x + spacing_.x) * float(x), cellSize_.x);
        SetChildAlongAxis(child, Axis::Vertical, start.y + (cellSize_.y + spacing_.y) * float(y), cellSize_.y);
    }
}

}  // namespace engine
