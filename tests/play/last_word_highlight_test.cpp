// The last-word highlight on the real puzzle screen: once one word of the
// level is left, every cell of that word loops the highlight's frames; it
// stays when the word is found and the next level's board starts without it.

#include <set>
#include <string>

#include "engine/ui/image.h"
#include "guide/dialogue_guide_dialog.h"
#include "play/game_driver.h"
#include "puzzle/word_board.h"
#include "puzzle/word_board_cell.h"

using namespace engine;
using playtest::CurrentScreen;

namespace {

class LastWordHighlight : public playtest::GameRun {
protected:
    // The board the level in play is laid out on.
    static WordBoard* Board(GameController& game) {
        for (WordBoard* board : {static_cast<WordBoard*>(game.wordBoardGrid.Get()),
                                 static_cast<WordBoard*>(game.wordBoardList.Get())})
            if (board && board->GetGameObject()->ActiveInHierarchy()) return board;
        return nullptr;
    }
    // The cells of the board on which the highlight shows.
    static std::set<WordBoardCell*> Highlighted(const WordBoard& board) {
        std::vector<WordBoardCell*> cells;
        board.GetGameObject()->GetComponentsInChildren(cells);
        std::set<WordBoardCell*> lit;
        for (WordBoardCell* cell : cells)
            if (cell->m_lastEffObj && cell->m_lastEffObj->ActiveInHierarchy()) lit.insert(cell);
        return lit;
    }
    static std::set<WordBoardCell*> CellsOf(const WordBoard& board, const LevelWord& word) {
        std::vector<WordBoardCell*> cells = board.GetWordCells(word);
        return {cells.begin(), cells.end()};
    }
    static Image* EffectImage(const WordBoardCell& cell) { return cell.m_lastEffObj->GetComponent<Image>(); }
};

TEST_F(LastWordHighlight, LoopsOnTheLastWordsCellsStaysWhenFoundAndIsGoneOnTheNextBoard) {
    StartGame();
    PlayFromTheHomeStory();
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "game"; }));
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return game->ValidWords() != nullptr; })) << "the word list never loaded";
    WordBoard* board = Board(*game);
    ASSERT_NE(board, nullptr);
    const auto& words = game->CurrentActiveLevel()->levelData->Words();
    ASSERT_GE(words.size(), 2u);

    for (size_t i = 0; i + 2 < words.size(); ++i) {
        DragWord(*game->letterWheel, words[i]->Word());
        EXPECT_EQ(Highlighted(*board), std::set<WordBoardCell*>{}) << "two or more words are still left";
    }
    // The word before the last: the highlight comes at once, on exactly the
    // last word's cells, shared ones included.
    DragWord(*game->letterWheel, words[words.size() - 2]->Word());
    const LevelWord& last = *words.back();
    const std::set<WordBoardCell*> lastCells = CellsOf(*board, last);
    ASSERT_FALSE(lastCells.empty());
    EXPECT_EQ(Highlighted(*board), lastCells);

    // It loops the archive's frames, every cell in step.
    std::set<std::string> seen;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        Image* first = EffectImage(**lastCells.begin());
        ASSERT_NE(first, nullptr);
        if (first->GetSprite()) seen.insert(first->GetSprite()->name);
        for (WordBoardCell* cell : lastCells) EXPECT_EQ(EffectImage(*cell)->GetSprite(), first->GetSprite());
    }
    EXPECT_EQ(seen.size(), 8u) << "a second at 10 frames a second goes round the 8 frames";
    for (const std::string& name : seen) EXPECT_EQ(name.rfind("lasteff/", 0), 0u) << name;
    Step(3);
    SaveScreenshot("last_word_highlight");

    DragWord(*game->letterWheel, last.Word());
    EXPECT_EQ(Highlighted(*board), lastCells) << "finding the word keeps it";
    Step(24);  // the letters have landed
    SaveScreenshot("last_word_found");

    // On to level 2: the start coins of the first run, the popup, the gift.
    ASSERT_TRUE(TakeTheStartCoins());
    Lumora::LevelCompletePopup* popup = PopupWithButtons();
    ASSERT_NE(popup, nullptr);
    Tap(popup->m_nextBtnObj.Get());
    ASSERT_TRUE(FramesUntil([] { return GameObject::Find("MainCanvas/MainDialogs/level_gift/card/next"); }, 120));
    TapPath("MainCanvas/MainDialogs/level_gift/card/next");
    ASSERT_TRUE(PlayingLevel(*game, 2));
    board = Board(*game);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Highlighted(*board), std::set<WordBoardCell*>{});
}

}  // namespace
