// The grid board's layout: the cell size rule, slots for every position,
// cells only where words pass, pooling, coins and the second mode.

#include "board_fixture.h"
#include "ui/lumora_ui_animation.h"

using namespace puzzletest;

namespace {

// Reaches the grid board through the inherited screen. Child counts, states and coins are read
// straight after Setup; tests that read world positions, container sizes or a cell's scale run a
// Step() first.
class WordBoardGridTest : public BoardTest {
protected:
    WordBoardGrid* Board() { return screen_.grid; }
};

struct SizeCase {
    Vec2 board;
    int rows, cols;
    float spacing, cellSize;
};

class GridCellSizeTest : public WordBoardGridTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(GridCellSizeTest, CellsFillTheTighterDirectionUpToTheMaximum) {
    const SizeCase& c = GetParam();
    Board()->RectT()->SetSizeDelta(c.board);
    Board()->cellSpacing = c.spacing;
    Board()->maxCellSize = 200;
    auto level = Grid(GridFile(c.rows, c.cols, {GridWord("AB", 0, 0, false)}));
    Board()->Setup(*level);
    Step();
    EXPECT_FLOAT_EQ(Board()->CellSize(), c.cellSize);
    Vec2 container = RectOf(Board()->BoardContainer())->SizeDelta();
    // There is one gap fewer than there are cells. For the first case that is 6 * 152 + 5 * 10 =
    // 962 wide and 5 * 152 + 4 * 10 = 800 high, the board's full height.
    EXPECT_FLOAT_EQ(container.x, float(c.cols) * c.cellSize + float(c.cols - 1) * c.spacing);
    EXPECT_FLOAT_EQ(container.y, float(c.rows) * c.cellSize + float(c.rows - 1) * c.spacing);
    // The cell is scaled from its own 100 units to the slot.
    EXPECT_FLOAT_EQ(Board()->Cell(0, 0)->GetTransform()->LocalScale().x, c.cellSize / 100);
}

// Case one: the width allows (1000 - 50) / 6 = 158.3 and the height (800 - 40) / 5 = 152, so the
// height decides. Case two: both directions allow 660 and the maximum of 200 takes over. Case
// three: without gaps the width allows 600 / 4 = 150 and the height 500, so the width decides.
INSTANTIATE_TEST_SUITE_P(Rule, GridCellSizeTest,
                         ::testing::Values(SizeCase{{1000, 800}, 5, 6, 10, 152}, SizeCase{{2000, 2000}, 3, 3, 10, 200},
                                           SizeCase{{600, 1000}, 2, 4, 0, 150}));

TEST_F(WordBoardGridTest, EveryPositionGetsASlotButOnlyWordPositionsGetACell) {
    auto level = Grid(GridLevelFile());
    Board()->Setup(*level);
    Step();
    EXPECT_EQ(Board()->BoardContainer()->ChildCount(), 30u);
    EXPECT_EQ(Board()->Slot(3, 4)->Name(), "cell_3_4");
    EXPECT_EQ(Board()->Slot(0, 0)->Name(), "cell_0_0");
    // A position no word passes keeps its slot, with no cell under it, so a caller of Cell() has
    // to expect null.
    EXPECT_EQ(Board()->Cell(1, 1), nullptr);
    EXPECT_EQ(Board()->Slot(1, 1)->ChildCount(), 0u);
    WordBoardCell* crossing = Board()->Cell(0, 2);
    ASSERT_NE(crossing, nullptr);
    EXPECT_EQ(crossing->GetGameObject()->Parent(), Board()->Slot(0, 2));
    EXPECT_EQ(crossing->letterText->GetText(), "A");
    EXPECT_EQ(crossing->Row(), 0);
    EXPECT_EQ(crossing->Col(), 2);
    // Row 2 from the top lies below row 0 and column 3 right of column 0.
    Vec3 a = Board()->Slot(0, 0)->GetTransform()->TransformPoint({0, 0, 0});
    Vec3 b = Board()->Slot(2, 3)->GetTransform()->TransformPoint({0, 0, 0});
    EXPECT_LT(b.y, a.y);
    EXPECT_GT(b.x, a.x);
    auto cells = Board()->GetWordCells(Word(*level, "ANTE"));
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[3]->letterText->GetText(), "E");
    EXPECT_EQ(cells[2], Board()->Cell(2, 2));
}

// The pools hold nine of each before any Setup and grow to 6 * 6 = 36. They do not shrink for the
// 2 x 2 level: its container holds four slots while the other 32 wait in the pool.
TEST_F(WordBoardGridTest, PoolsGrowToTheLargestLevelAndAreReused) {
    EXPECT_EQ(Board()->SlotPool()->Instances().size(), 9u);
    EXPECT_EQ(Board()->CellPool()->Instances().size(), 9u);
    nlohmann::json words = nlohmann::json::array();
    const char* rows[] = {"ABCDEF", "BCDEFA", "CDEFAB", "DEFABC", "EFABCD", "FABCDE"};
    // Six words of six letters fill the six rows, so every position has a letter and the cell pool
    // has to grow as far as the slot pool.
    for (int r = 0; r < 6; ++r) words.push_back(GridWord(rows[r], r, 0, false));
    auto big = Grid(GridFile(6, 6, words));
    Board()->Setup(*big);
    EXPECT_EQ(Board()->SlotPool()->Instances().size(), 36u);
    EXPECT_EQ(Board()->CellPool()->Instances().size(), 36u);
    GameObject* firstSlot = Board()->Slot(0, 0);
    auto small = Grid(GridFile(2, 2, {GridWord("AB", 0, 0, false)}));
    Board()->Setup(*small);
    EXPECT_EQ(Board()->SlotPool()->Instances().size(), 36u);
    EXPECT_EQ(Board()->Slot(0, 0), firstSlot);
    EXPECT_EQ(Board()->BoardContainer()->ChildCount(), 4u);
}

TEST_F(WordBoardGridTest, ACellReusedFromAnEarlierLevelStartsClean) {
    auto first = Grid(GridFile(1, 3, {GridWord("CAT", 0, 0, false, {0, 1, 2})}));
    Board()->Setup(*first);
    Board()->ShowWord(Word(*first, "CAT"));  // tweens still running
    WordBoardCell* cell = Board()->Cell(0, 0);
    ASSERT_NE(Lumora::UIAnimation::GetAnimation(cell->letterText->GetGameObject(),
                                               Lumora::UIAnimation::UIAnimationType::Color),
              nullptr);
    int calls = 0;
    // Set before the second Setup: a cell that kept its earlier click handler beside the new one
    // would count a single click twice.
    Board()->OnWordBoardCellClicked = [&](int, int) { ++calls; };
    auto second = Grid(GridFile(1, 3, {GridWord("DOG", 0, 0, false)}));
    Board()->Setup(*second);
    Step();
    // Looked up afresh, because the pool need not hand the same cell to this position again.
    cell = Board()->Cell(0, 0);
    EXPECT_EQ(cell->CurrentState(), CellState::Blank);
    EXPECT_FALSE(cell->HasCoin());
    EXPECT_FALSE(cell->coinObject->ActiveSelf());
    EXPECT_EQ(cell->letterText->GetColor().a, 0);
    EXPECT_EQ(cell->letterText->GetText(), "D");
    EXPECT_EQ(Lumora::UIAnimation::GetAnimation(cell->letterText->GetGameObject(),
                                               Lumora::UIAnimation::UIAnimationType::Color),
              nullptr);
    cell->OnClick();
    EXPECT_EQ(calls, 1);
}

TEST_F(WordBoardGridTest, ACompletedLevelShowsNoLevelCoinsButKeepsBoosterCoinsOfItsRecord) {
    controller_->SetLastCompletedLevelNumber(12);
    auto level = Grid(GridFile(1, 4, {GridWord("LAMP", 0, 0, false, {0, 1})}), 12);
    // The record keeps one entry per letter: the letter's own index where a booster put a coin, -1
    // where there is none. Here only M carries one.
    level->levelSaveData->WordCoinIndices["LAMP"] = {-1, -1, 2, -1};
    Board()->Setup(*level);
    auto cells = Board()->GetWordCells(Word(*level, "LAMP"));
    EXPECT_FALSE(cells[0]->HasCoin());
    EXPECT_FALSE(cells[1]->HasCoin());
    EXPECT_TRUE(cells[2]->HasCoin());
    EXPECT_TRUE(cells[2]->coinObject->ActiveSelf());

    // With 11 as the last completed level, level 12 is still open, so the file's coins on L and A
    // come back beside the record's coin on M.
    controller_->SetLastCompletedLevelNumber(11);
    Board()->Setup(*level);
    EXPECT_TRUE(cells[0]->HasCoin() && cells[1]->HasCoin() && cells[2]->HasCoin());
}

TEST_F(WordBoardGridTest, ACrossingCellCarriesACoinWhenEitherWordPutsOne) {
    // BAD is placed first (same length, earlier text) and puts no coin on
    // the A it shares with CAT; CAT's coin still lands there.
    auto level = Grid(GridFile(3, 3, {GridWord("CAT", 0, 1, true, {1}), GridWord("BAD", 1, 0, false)}));
    Board()->Setup(*level);
    // CAT runs down column 1 from row 0 and BAD along row 1 from column 0, so the A of both is at
    // (1, 1).
    EXPECT_TRUE(Board()->Cell(1, 1)->HasCoin());
    EXPECT_FALSE(Board()->Cell(1, 0)->HasCoin());
}

TEST_F(WordBoardGridTest, SecondModeLevelsShowNoCoinsAndTheProgressOfTheirOwnRecord) {
    // A fresh record at every start; a level taken up again brings its own.
    struct Case {
        const char* name;
        bool found;
    };
    for (const Case c : {Case{"fresh record", false}, Case{"record with CAT found", true}}) {
        SCOPED_TRACE(c.name);
        auto level = Grid(GridFile(1, 3, {GridWord("CAT", 0, 0, false, {0, 1, 2})}));
        if (c.found) level->levelSaveData->FoundWords = {"CAT"};
        DataStruct::GcActiveLevel gc;
        gc.m_gcLevelData = level->levelData;
        gc.m_gcLevelSaveData = level->levelSaveData;
        gc.m_gcPackInfo = std::make_shared<DataStruct::GcPackInfo>();
        gc.m_gcPackInfo->m_color = Color::Rgba8(40, 90, 200);
        Board()->SetupGc(gc);
        // The file asks for a coin on all three letters, so a missing coin comes from the mode and
        // not from the level. The background takes the pack's colour.
        for (auto* cell : Board()->GetWordCells(Word(*level, "CAT"))) {
            EXPECT_FALSE(cell->HasCoin());
            EXPECT_FALSE(cell->coinObject->ActiveSelf());
            EXPECT_EQ(cell->CurrentState(), c.found ? CellState::Found : CellState::Blank);
            EXPECT_EQ(cell->letterBackground->GetColor(), Color::Rgba8(40, 90, 200));
        }
    }
}

TEST_F(WordBoardGridTest, ABadGridIsRefusedAndTheBoardStaysEmpty) {
    // The level file's check refuses these before they reach the board; the
    // board itself then shows nothing.
    auto empty = Grid(GridFile(0, 4, {GridWord("AB", 0, 0, false)}));
    Board()->Setup(*empty);
    EXPECT_EQ(Board()->BoardContainer()->ChildCount(), 0u);
    auto outside = Grid(GridFile(1, 2, {GridWord("ABC", 0, 0, false)}));
    Board()->Setup(*outside);
    // The C of ABC would need column 2, but the grid ends at column 1. The word is not cut to AB:
    // the whole board is left without slots.
    EXPECT_TRUE(log_.Has(LogLevel::Error, "leaves the 1 x 2 grid"));
    EXPECT_EQ(Board()->BoardContainer()->ChildCount(), 0u);
}

}  // namespace
