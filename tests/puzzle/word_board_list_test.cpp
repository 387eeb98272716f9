// The list board: words spread over columns, rows of cells, coins of award
// words, reuse between levels and scaling down to fit.

#include "board_fixture.h"

using namespace puzzletest;

namespace {

// Word 0 is AAA, word 1 AAB, word 25 AAZ and word 26 AAAA, so a test can address a word by its
// number in the file. With awardFirst, word 0 alone is an award word.
nlohmann::json ListFile(int count, bool awardFirst = false) {
    nlohmann::json words = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // Distinct words of growing length keep the sorted order the file order.
        std::string w = std::string(size_t(2 + i / 26), 'A') + char('A' + i % 26);
        words.push_back({{"word", w}, {"awardCoins", awardFirst && i == 0}});
    }
    return {{"id", "l"}, {"type", 1}, {"letters", LettersFor(words)}, {"words", words}};
}

class WordBoardListTest : public BoardTest {
protected:
    WordBoardList* Board() { return screen_.list; }
    // The container's children are the columns and a column's children are its word rows, so this
    // gives the number of words per column in child order.
    std::vector<size_t> ColumnSizes() {
        std::vector<size_t> out;
        GameObject* container = Board()->BoardContainer();
        for (size_t i = 0; i < container->ChildCount(); ++i) out.push_back(container->Child(i)->ChildCount());
        return out;
    }
};

struct SpreadCase {
    int words;
    std::vector<size_t> columns;
};

class ListSpreadTest : public WordBoardListTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(ListSpreadTest, WordsSpreadOverColumnsTheFirstTakingTheExtra) {
    auto level = Grid(ListFile(GetParam().words));
    Board()->Setup(*level);
    EXPECT_EQ(ColumnSizes(), GetParam().columns);
}

// The cases fit one column for each five words begun, with three as the limit: 6 words open a
// second column, 11 a third, and 16 stay at three. The remainder goes one word at a time to the
// first columns, so 20 = 3 * 6 + 2 gives 7, 7, 6. No words means no columns.
INSTANTIATE_TEST_SUITE_P(Defaults, ListSpreadTest,
                         ::testing::Values(SpreadCase{0, {}}, SpreadCase{1, {1}}, SpreadCase{5, {5}},
                                           SpreadCase{6, {3, 3}}, SpreadCase{7, {4, 3}}, SpreadCase{11, {4, 4, 3}},
                                           SpreadCase{16, {6, 5, 5}}, SpreadCase{20, {7, 7, 6}}));

TEST_F(WordBoardListTest, EachWordIsARowOfCellsAddressedByWordAndLetter) {
    auto level = Grid(ListLevelFile());
    Board()->Setup(*level);
    Step();
    const auto& words = level->levelData->Words();
    EXPECT_EQ(words[0]->Word(), "SON");  // shorter first, then by text
    auto cells = Board()->GetWordCells(*words[4]);
    ASSERT_EQ(cells.size(), size_t(words[4]->Length()));
    for (size_t j = 0; j < cells.size(); ++j) {
        // Row() is the word's index in the sorted list and Col() the letter's index in the word.
        EXPECT_EQ(cells[j]->Row(), 4);
        EXPECT_EQ(cells[j]->Col(), int(j));
        EXPECT_EQ(cells[j]->letterText->GetText(), words[4]->Letters()[j]);
        EXPECT_EQ(cells[j]->CurrentState(), CellState::Blank);
        EXPECT_EQ(cells[j]->letterBackground->GetColor(), Color::Rgba8(255, 138, 76));
    }
    // Letters run left to right and rows top to bottom; the slot takes the
    // cell's own size.
    auto next = Board()->GetWordCells(*words[5]);
    Vec3 a = cells[0]->GetTransform()->TransformPoint({0, 0, 0});
    Vec3 b = cells[1]->GetTransform()->TransformPoint({0, 0, 0});
    Vec3 c = next[0]->GetTransform()->TransformPoint({0, 0, 0});
    EXPECT_GT(b.x, a.x);
    // Needs words 4 and 5 in one column; at the top of the next column word 5 would not lie lower.
    EXPECT_LT(c.y, a.y);
    EXPECT_EQ(RectOf(cells[0]->GetGameObject()->Parent())->SizeDelta(), (Vec2{100, 100}));
}

TEST_F(WordBoardListTest, TheContainerFitsItsColumnsAndScalesDownToTheBoard) {
    Board()->RectT()->SetSizeDelta({2000, 2000});
    auto level = Grid(ListFile(2));  // two 3-letter words in one column
    Board()->Setup(*level);
    Step();
    RectTransform* container = RectOf(Board()->BoardContainer());
    // The screen's list board spaces letters by 8 and rows by 16.
    EXPECT_FLOAT_EQ(container->SizeDelta().x, 3 * 100 + 2 * 8);
    EXPECT_FLOAT_EQ(container->SizeDelta().y, 2 * 100 + 16);
    EXPECT_FLOAT_EQ(container->LocalScale().x, 1);

    // Scaling follows a change of the container's own size (the next
    // level), not of the board.
    Board()->RectT()->SetSizeDelta({158, 1000});
    // A third word keeps the width of 316 and raises the height from 216 to 332, which is the size
    // change that sets off the scaling. The width decides it, 158 / 316 = 0.5, and both axes take
    // the same factor.
    Board()->Setup(*Grid(ListFile(3)));
    Step(2);
    EXPECT_NEAR(container->LocalScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(container->LocalScale().y, 0.5f, 1e-4);
}

TEST_F(WordBoardListTest, AwardWordsCarryACoinOnEveryLetterUnlessAlreadyFound) {
    auto level = Grid(ListFile(3, true));
    const LevelWord& award = *level->levelData->Words()[0];
    Board()->Setup(*level);
    for (auto* c : Board()->GetWordCells(award)) {
        EXPECT_TRUE(c->HasCoin());
        EXPECT_TRUE(c->coinObject->ActiveSelf());
    }
    EXPECT_FALSE(Board()->GetWordCells(*level->levelData->Words()[1])[0]->HasCoin());

    level->levelSaveData->FoundWords = {award.Word()};
    Board()->Setup(*level);
    for (auto* c : Board()->GetWordCells(award)) {
        EXPECT_EQ(c->CurrentState(), CellState::Found);
        EXPECT_FALSE(c->coinObject->ActiveSelf());
    }
    EXPECT_EQ(controller_->Coins(), 0);
}

TEST_F(WordBoardListTest, CellsAreReusedCleanAndTheSecondModeLeavesTheBoardEmpty) {
    auto first = Grid(ListFile(3, true));
    Board()->Setup(*first);
    Board()->ShowWord(*first->levelData->Words()[1]);
    int calls = 0;
    Board()->OnWordBoardCellClicked = [&](int, int) { ++calls; };
    auto second = Grid(ListFile(3));
    Board()->Setup(*second);
    Step();
    // The first level left coins on the cells of word 0 and a running reveal on those of word 1;
    // none of it may show in the new level.
    for (const auto& w : second->levelData->Words())
        for (auto* c : Board()->GetWordCells(*w)) {
            EXPECT_EQ(c->CurrentState(), CellState::Blank);
            EXPECT_FALSE(c->HasCoin());
            EXPECT_EQ(c->letterText->GetColor().a, 0);
        }
    Board()->GetWordCells(*second->levelData->Words()[0])[0]->OnClick();
    // Two calls would mean that a reused cell still had its handler from the first level beside
    // the new one.
    EXPECT_EQ(calls, 1);

    Board()->SetupGc(DataStruct::GcActiveLevel{});
    EXPECT_EQ(Board()->BoardContainer()->ChildCount(), 0u);
    // The earlier level's cells are forgotten as well: a lookup by its word gives an empty list,
    // not cells that are no longer on the board.
    EXPECT_TRUE(Board()->GetWordCells(*second->levelData->Words()[0]).empty());
}

}  // namespace
