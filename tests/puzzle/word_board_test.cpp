// What both boards share, driven on the grid board: reveals with their
// tweens and coins, hints, restoring saved progress, shakes, the last-word
// and glowworm effects, and cell clicks.

#include "board_fixture.h"
#include "ui/lumora_ui_animation.h"

using namespace puzzletest;

namespace {

// HORSE across row 0, HAT down from its H, TWISTED across row 2 through
// HAT's T; coins on H, O and R of HORSE and on HAT's T.
class WordBoardTest : public BoardTest {
protected:
    // The base SetUp comes first because it supplies screen_. HORSE fills (0, 0) to (0, 4), HAT
    // (0, 0) to (2, 0) and TWISTED (2, 0) to (2, 6). HORSE and HAT therefore share one H cell, HAT
    // and TWISTED one T cell, and a change through one word shows in the other.
    void SetUp() override {
        BoardTest::SetUp();
        level_ = Grid(GridFile(3, 7, {GridWord("HORSE", 0, 0, false, {0, 1, 2}), GridWord("HAT", 0, 0, true, {2}),
                                      GridWord("TWISTED", 2, 0, false)}));
        board_ = screen_.grid;
        board_->Setup(*level_);
        Step();
    }
    std::vector<WordBoardCell*> Cells(const std::string& word) { return board_->GetWordCells(Word(*level_, word)); }

    std::shared_ptr<ActiveLevel> level_;
    WordBoardGrid* board_ = nullptr;
};

TEST_F(WordBoardTest, CellsStartBlankWithTheirCoinsShown) {
    auto horse = Cells("HORSE");
    ASSERT_EQ(horse.size(), 5u);
    for (auto* c : horse) {
        EXPECT_EQ(c->CurrentState(), CellState::Blank);
        EXPECT_EQ(c->letterText->GetColor().a, 0);
        EXPECT_FALSE(c->letterBackground->GetGameObject()->ActiveSelf());
    }
    EXPECT_TRUE(horse[0]->HasCoin() && horse[1]->HasCoin() && horse[2]->HasCoin());
    EXPECT_FALSE(horse[3]->HasCoin());
    EXPECT_TRUE(horse[2]->coinObject->ActiveSelf());
    EXPECT_EQ(horse[1]->letterText->GetText(), "O");
}

TEST_F(WordBoardTest, AFoundWordShowsItsLettersAndPaysItsBlankCoinCellsInOneCall) {
    AddCoinCounter();
    controller_->SetCoins(100);
    board_->ShowWord(Word(*level_, "HORSE"));
    EXPECT_EQ(States(Cells("HORSE")), std::vector<CellState>(5, CellState::Found));
    // The multiplier is the worth of one coin, 10 here, so H, O and R bring 100 to 130.
    EXPECT_EQ(controller_->Coins(), 100 + 3 * controller_->coinsMultiplier);
    EXPECT_EQ(coins_->CoinsFlown(), 3);
    EXPECT_EQ(coins_->LastAnimatedBalance(), controller_->Coins());
    EXPECT_FALSE(Cells("HORSE")[0]->coinObject->ActiveSelf());
    // HasCoin() stays true after payment and only the coin object is hidden. What keeps a second
    // ShowWord from paying again is the cell's state, no longer Blank.
    EXPECT_TRUE(Cells("HORSE")[0]->HasCoin());

    // Again: every letter is found already, so nothing changes or pays.
    board_->ShowWord(Word(*level_, "HORSE"));
    EXPECT_EQ(controller_->Coins(), 130);
    EXPECT_EQ(coins_->CoinsFlown(), 3);
}

TEST_F(WordBoardTest, RevealingAWordWithHintedLettersPaysOnlyItsBlankCoinCells) {
    board_->ShowLetterForHint(Word(*level_, "HORSE"), 1);  // no coin counter: the coin is not paid
    EXPECT_EQ(controller_->Coins(), 0);
    EXPECT_EQ(Cells("HORSE")[1]->CurrentState(), CellState::Hint);
    AddCoinCounter();
    board_->ShowLetterForHint(Word(*level_, "HORSE"), 0);
    EXPECT_EQ(controller_->Coins(), 10);
    board_->ShowWord(Word(*level_, "HORSE"));
    // The balance goes from 0 after O to 10 after H and 20 after R. O's coin is not made up for:
    // its cell is a hint by now, so the total does not reach 30.
    EXPECT_EQ(controller_->Coins(), 20);  // only R was still blank among the coin cells
}

TEST_F(WordBoardTest, AHintOnAShownLetterChangesNothingAndPaysNothing) {
    AddCoinCounter();
    board_->ShowWord(Word(*level_, "HAT"));
    int paid = controller_->Coins();
    board_->ShowLetterForHint(Word(*level_, "HAT"), 2);
    EXPECT_EQ(Cells("HAT")[2]->CurrentState(), CellState::Found);
    board_->ShowLetterForHint(Word(*level_, "HORSE"), 3);
    board_->ShowLetterForHint(Word(*level_, "HORSE"), 3);
    EXPECT_EQ(Cells("HORSE")[3]->CurrentState(), CellState::Hint);
    EXPECT_EQ(controller_->Coins(), paid);
    board_->ShowLetterForHint(Word(*level_, "HORSE"), 9);  // outside the word
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "outside the word \"HORSE\""));
}

TEST_F(WordBoardTest, LetterIStartsItsTweensIDelaysLateAndAllEndAfterTheDuration) {
    auto cells = Cells("TWISTED");
    board_->ShowWord(Word(*level_, "TWISTED"));
    Step(5, 0.01f);
    // Letter 1 has begun fading in; letter 6 still waits for its 0.06 s.
    EXPECT_GT(cells[1]->letterText->GetColor().a, 0);
    EXPECT_EQ(cells[6]->letterText->GetColor().a, 0);
    EXPECT_FLOAT_EQ(cells[6]->letterText->GetRectTransform()->LocalScale().x, 0);
    Step(45, 0.01f);  // 0.5 s: the first letter is done, the last is not
    EXPECT_FLOAT_EQ(cells[0]->letterText->GetColor().a, 1);
    EXPECT_LT(cells[6]->letterText->GetColor().a, 1);
    Step(12, 0.01f);  // past 0.56 s (a frame of start-up included)
    for (auto* c : cells) {
        EXPECT_FLOAT_EQ(c->letterText->GetColor().a, 1);
        EXPECT_FLOAT_EQ(c->letterBackground->GetColor().a, 1);
        EXPECT_FLOAT_EQ(c->letterText->GetRectTransform()->LocalScale().x, 1);
    }
}

TEST_F(WordBoardTest, AHintedLetterTurnsFromTheNormalToTheFoundColourWhenItsWordIsFound) {
    auto cells = Cells("HAT");
    board_->ShowLetterForHint(Word(*level_, "HAT"), 1);
    // 0.8 s, longer than the 0.5 s tween and the letter's delay together, so the colour read is
    // the final one.
    Step(40, 0.02f);
    EXPECT_EQ(cells[1]->letterText->GetColor(), cells[1]->normalTextColor);
    board_->ShowWord(Word(*level_, "HAT"));
    Step(40, 0.02f);
    EXPECT_EQ(cells[1]->letterText->GetColor(), cells[1]->foundTextColor);
    EXPECT_TRUE(cells[1]->letterBackground->GetGameObject()->ActiveSelf());
}

TEST_F(WordBoardTest, WithoutCellAnimationStatesChangeAtOnceAndCoinsAreStillPaid) {
    board_->animateInCells = false;
    // No Step() follows: the alpha has to be 1 as soon as ShowWord returns, with no colour tween
    // left on the text.
    board_->ShowWord(Word(*level_, "HAT"));
    auto cells = Cells("HAT");
    EXPECT_FLOAT_EQ(cells[2]->letterText->GetColor().a, 1);
    EXPECT_EQ(Lumora::UIAnimation::GetAnimation(cells[2]->letterText->GetGameObject(),
                                               Lumora::UIAnimation::UIAnimationType::Color),
              nullptr);
    // HAT lists a coin on its T alone; the one on H comes from HORSE through the shared cell. No
    // coin counter was added, yet a whole word pays here, unlike a single hint.
    EXPECT_EQ(controller_->Coins(), 2 * controller_->coinsMultiplier);  // H and T
}

TEST_F(WordBoardTest, SavedProgressIsRestoredWithoutTweensOrCoins) {
    level_->levelSaveData->FoundWords = {"HAT"};
    level_->levelSaveData->HintFlags["HORSE"] = {false, false, true, false, true};
    board_->Setup(*level_);
    EXPECT_EQ(States(Cells("HAT")), std::vector<CellState>(3, CellState::Found));
    // HAT's found state covers the shared H, so HORSE starts with Found although its own flag for
    // that letter is false. Flags 2 and 4 make R and E hints.
    EXPECT_EQ(States(Cells("HORSE")), (std::vector<CellState>{CellState::Found, CellState::Blank, CellState::Hint,
                                                               CellState::Blank, CellState::Hint}));
    EXPECT_EQ(controller_->Coins(), 0);
    EXPECT_FLOAT_EQ(Cells("HORSE")[2]->letterText->GetColor().a, 1);
    EXPECT_FALSE(Cells("HORSE")[2]->coinObject->ActiveSelf());
}

TEST_F(WordBoardTest, ShowAllWordsRevealsEveryWordAndPaysNothing) {
    DataStruct::GcActiveLevel gc;
    gc.m_gcLevelData = level_->levelData;
    board_->ShowAllWords(gc);
    for (const char* w : {"HORSE", "HAT", "TWISTED"})
        EXPECT_EQ(States(Cells(w)), std::vector<CellState>(Cells(w).size(), CellState::Found)) << w;
    // The three words hold four coin cells, H, O, R and T, which ShowWord would have paid.
    EXPECT_EQ(controller_->Coins(), 0);
}

TEST_F(WordBoardTest, AShakeMovesNeighboursOppositeWaysAcrossTheWordAndEndsAtRest) {
    auto across = Cells("HORSE");
    board_->ShakeWord(Word(*level_, "HORSE"));
    board_->ShakeWord(Word(*level_, "HAT"));  // vertical: sideways
    Step(4, 0.01f);
    // Letter 0 goes up first, letter 1 down (and HAT's letter 1 left).
    EXPECT_GT(across[0]->RectT()->AnchoredPosition().y, 1);
    EXPECT_LT(across[1]->RectT()->AnchoredPosition().y, -1);
    EXPECT_GT(across[2]->RectT()->AnchoredPosition().y, 1);
    // Checked on R because H is in both words and the shake of HAT may move it sideways.
    EXPECT_FLOAT_EQ(across[2]->RectT()->AnchoredPosition().x, 0);
    EXPECT_LT(Cells("HAT")[1]->RectT()->AnchoredPosition().x, -1);
    Step(40, 0.01f);
    for (auto* c : across) EXPECT_EQ(c->RectT()->AnchoredPosition(), (Vec2{0, 0}));
    for (auto* c : Cells("HAT")) EXPECT_EQ(c->RectT()->AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(WordBoardTest, TheLastWordEffectLightsEveryCellOfTheWordWhateverItsState) {
    board_->ShowLetterForHint(Word(*level_, "HAT"), 1);
    board_->ShowLastBoardEff(Word(*level_, "HAT"));
    for (auto* c : Cells("HAT")) EXPECT_TRUE(c->m_lastEffObj->ActiveSelf());
    EXPECT_EQ(Cells("HAT")[1]->CurrentState(), CellState::Hint);
    // SetState puts the effect out even though H was not revealed before, so the effect has to be
    // lit after the last change of state.
    Cells("HAT")[0]->SetState(CellState::Blank);
    EXPECT_FALSE(Cells("HAT")[0]->m_lastEffObj->ActiveSelf());
}

TEST_F(WordBoardTest, TheGlowwormShowsTheFirstLetterAndPutsCoinsOnTheNextThree) {
    auto cells = Cells("TWISTED");
    cells[2]->SetState(CellState::Found);
    board_->ShowGlowwormBoardEff(Word(*level_, "TWISTED"));
    const auto& record = *level_->levelSaveData;
    EXPECT_EQ(cells[0]->CurrentState(), CellState::Found);
    // The reveal is kept as a hint flag in the level's own record, so a later Setup shows the
    // letter again.
    EXPECT_TRUE((*record.HintFlags.Get("TWISTED"))[0]);
    EXPECT_TRUE(cells[1]->HasCoin() && cells[3]->HasCoin());
    EXPECT_FALSE(cells[2]->HasCoin());  // found already
    EXPECT_FALSE(cells[4]->HasCoin());  // past the fourth letter
    // One entry per letter: its own index for a coin, -1 for none.
    EXPECT_EQ((*record.WordCoinIndices.Get("TWISTED")), (std::vector<int>{-1, 1, -1, 3, -1, -1, -1}));

    // On HORSE the first letter's coin is dropped, not paid.
    board_->ShowGlowwormBoardEff(Word(*level_, "HORSE"));
    EXPECT_FALSE(Cells("HORSE")[0]->HasCoin());
    EXPECT_FALSE(Cells("HORSE")[0]->coinObject->ActiveSelf());
    EXPECT_EQ(controller_->Coins(), 0);
}

TEST_F(WordBoardTest, GlowwormTargetsGiveTheFramesOfTheFirstAndLastCells) {
    auto data = board_->GetGlowwormBoardData(Word(*level_, "HAT"));
    EXPECT_EQ(data.m_word, "HAT");
    EXPECT_TRUE(data.m_vertical);
    EXPECT_EQ(data.m_startCellObj.Get(), Cells("HAT")[0]->m_boardFrameObj.Get());
    EXPECT_EQ(data.m_endCellObj.Get(), Cells("HAT")[2]->m_boardFrameObj.Get());
    EXPECT_EQ(board_->GetGcMoveBoardObj(Word(*level_, "HAT"), 1), Cells("HAT")[1]->m_boardFrameObj.Get());

    auto one = Grid(GridFile(1, 1, {GridWord("A", 0, 0, false)}));
    board_->Setup(*one);
    auto single = board_->GetGlowwormBoardData(Word(*one, "A"));
    EXPECT_NE(single.m_startCellObj, nullptr);
    // A one-letter word has a start and no end, so a user of this data has to expect null for the
    // last cell.
    EXPECT_EQ(single.m_endCellObj, nullptr);
}

TEST_F(WordBoardTest, AClickOnACellReportsItsRowAndColumn) {
    Cells("HAT")[2]->OnClick();
    ASSERT_EQ(clicks_.size(), 1u);
    // The pair is the place in the grid, row 2 and column 0. This T also starts TWISTED, so a
    // click alone does not tell which word was meant.
    EXPECT_EQ(clicks_[0], (std::pair<int, int>{2, 0}));
}

}  // namespace
