// Grid groups: fixed columns or rows, start corners and axes, the free grid
// that fits its width, block alignment and the sizes it reports.

#include <utility>
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "layout_test_support.h"

using namespace engine;
using layouttest::Box;
using layouttest::BoxOf;

namespace {

class GridLayoutTest : public layouttest::LayoutTest {
protected:
    // Cells start at 30 x 30, a size no test here uses for its grid, so a box of the right size
    // shows that the grid resized the child. The result keeps sibling order, which the tests rely
    // on when they index it.
    std::vector<GameObject*> Children(GameObject* parent, int count) {
        std::vector<GameObject*> out;
        for (int i = 0; i < count; ++i) out.push_back(Child(parent, "cell", {30, 30}));
        return out;
    }
};

using Cell = std::pair<int, int>;  // column, row

// Columns and rows in the expected cells are counted from the upper left, whichever corner filling
// starts from. The list needs an entry for each of the seven children, since the test indexes it
// by child.
struct CornerCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    Axis startAxis;
    std::vector<Cell> cells;  // of children 0..6
};

class GridCornerTest : public GridLayoutTest, public ::testing::WithParamInterface<CornerCase> {};

// Seven children in three columns make three rows. The start corner changes the order inside the
// block but not where the block sits: its last row stays at 10 + 2 * 55 = 120 even when filling
// starts at the bottom.
TEST_P(GridCornerTest, FixedColumnsFillFromTheStartCorner) {
    const CornerCase& c = GetParam();
    GameObject* root = MakeRoot({400, 300});
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->SetPadding({10, 10, 10, 10});
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.startAxis);
    auto children = Children(root, 7);
    Layout(root);
    for (size_t i = 0; i < children.size(); ++i) {
        auto [column, row] = c.cells[i];
        // The step is cell plus spacing, 100 + 10 across and 50 + 5 down, after a padding of 10.
        // Cell {2, 1} is therefore at left 230, top 65.
        EXPECT_EQ(BoxOf(children[i]), (Box{10.0f + 110 * column, 10.0f + 55 * row, 100, 50})) << "child " << i;
    }
}

// Filling from a lower corner leaves the incomplete row at the top: in LowerRightRows child 6
// stands alone at {2, 0}. With a vertical start axis the children fill columns of three, three and
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridCornerTest,
    ::testing::Values(
        CornerCase{"UpperLeftRows", GridLayoutGroup::Corner::UpperLeft, Axis::Horizontal,
                   {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        CornerCase{"UpperRightRows", GridLayoutGroup::Corner::UpperRight, Axis::Horizontal,
                   {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}, {2, 2}}},
        CornerCase{"LowerLeftRows", GridLayoutGroup::Corner::LowerLeft, Axis::Horizontal,
                   {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}}},
        CornerCase{"LowerRightRows", GridLayoutGroup::Corner::LowerRight, Axis::Horizontal,
                   {{2, 2}, {1, 2}, {0, 2}, {2, 1}, {1, 1}, {0, 1}, {2, 0}}},
        CornerCase{"UpperLeftColumns", GridLayoutGroup::Corner::UpperLeft, Axis::Vertical,
                   {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}},
        CornerCase{"LowerRightColumns", GridLayoutGroup::Corner::LowerRight, Axis::Vertical,
                   {{2, 2}, {2, 1}, {2, 0}, {1, 2}, {1, 1}, {1, 0}, {0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridLayoutTest, FixedColumnsReportSizesForAFitter) {
    GameObject* root = MakeRoot({400, 300});
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->SetPadding({10, 10, 10, 10});
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    Children(root, 7);
    Layout(root);
    // With the column count fixed there is nothing to shrink, so min and preferred width agree at
    // 20 + 300 + 20 = 340. The height needs ceil(7 / 3) = 3 rows, giving 180, and -1 means no
    // flexible width is reported.
    EXPECT_FLOAT_EQ(grid->MinWidth(), 20 + 3 * 100 + 2 * 10);
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 20 + 3 * 100 + 2 * 10);
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 20 + 3 * 50 + 2 * 5);
    EXPECT_FLOAT_EQ(grid->FlexibleWidth(), -1);
}

TEST_F(GridLayoutTest, FreeGridFitsAsManyColumnsAsTheWidthHolds) {
    GameObject* root = MakeRoot({350, 300});
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    auto children = Children(root, 5);
    Layout(root);
    // (350 + 10) / 110: three columns.
    EXPECT_EQ(BoxOf(children[2]), (Box{220, 0, 100, 50}));
    EXPECT_EQ(BoxOf(children[3]), (Box{0, 60, 100, 50}));
    EXPECT_EQ(BoxOf(children[4]), (Box{110, 60, 100, 50}));
    // The minimum is a single column. Preferred width comes from the child count alone, but
    // preferred height follows the real width: three columns hold five children in two rows, 110
    // tall.
    EXPECT_FLOAT_EQ(grid->MinWidth(), 100);
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 3 * 110 - 10) << "a square block of ceil(sqrt(5)) columns";
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 2 * 60 - 10) << "rows for the columns that fit the width";

    // Exactly two cells wide (2 * 110 - 10) still fits two.
    RectOf(root)->SetSizeDelta({210, 300});
    Layout(root);
    // The spacing is added before dividing because the last column has no gap after it: (210 + 10)
    // / 110 is exactly 2, while 210 / 110 rounded down would give one column.
    EXPECT_EQ(BoxOf(children[1]), (Box{110, 0, 100, 50}));
    EXPECT_EQ(BoxOf(children[2]), (Box{0, 60, 100, 50}));
}

TEST_F(GridLayoutTest, FixedRowsGrowColumns) {
    GameObject* root = MakeRoot({400, 300});
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({50, 50});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(2);
    auto children = Children(root, 5);
    Layout(root);
    // Five children in two rows need ceil(5 / 2) = 3 columns, so child 2 ends the first row and
    // child 3 starts the second. The reported size is 3 * 50 by 2 * 50.
    EXPECT_EQ(BoxOf(children[2]), (Box{100, 0, 50, 50}));
    EXPECT_EQ(BoxOf(children[3]), (Box{0, 50, 50, 50}));
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 150);
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 100);
    // Now columns fill first: children 0 and 1 share column 0, 2 and 3 share column 1, and child 4
    // opens column 2. The second Layout is needed to move them.
    grid->SetStartAxis(Axis::Vertical);
    Layout(root);
    EXPECT_EQ(BoxOf(children[1]), (Box{0, 50, 50, 50}));
    EXPECT_EQ(BoxOf(children[4]), (Box{100, 0, 50, 50}));
}

TEST_F(GridLayoutTest, BlockOfUsedCellsIsAligned) {
    GameObject* root = MakeRoot({400, 300});
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(LayoutAlignment::MiddleCenter);
    auto children = Children(root, 3);
    Layout(root);
    // A 200 x 100 block in the middle of 400 x 300.
    EXPECT_EQ(BoxOf(children[0]), (Box{100, 100, 100, 50}));
    // Alignment moves the block as a whole. The lone child in the second row stays under column 0
    // at left 100 and is not centred by itself, which would put it at 150.
    EXPECT_EQ(BoxOf(children[2]), (Box{100, 150, 100, 50}));
}

TEST_F(GridLayoutTest, BadSettingsAreCorrectedWithALogLine) {
    GameObject* root = MakeRoot({400, 300});
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->GetConstraintCount(), 1);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "constraintCount must be at least 1"));
    grid->SetCellSize({-20, 40});
    // Only the negative component is raised to 0; the valid height of 40 is kept.
    EXPECT_EQ(grid->GetCellSize(), (Vec2{0, 40}));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "cellSize must not be negative"));
    // Zero-width cells with no spacing all fit one row: no endless columns.
    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    auto children = Children(root, 4);
    Layout(root);
    // Cell width plus spacing is 0 here, so a column count found by plain division would divide by
    // zero. All four children share left 0, and a top of 0 for the last one shows that no second
    // row was started.
    EXPECT_EQ(BoxOf(children[3]), (Box{0, 0, 0, 40}));
}

}  // namespace
