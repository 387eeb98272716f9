#pragma once
// A second-mode level on the puzzle grid board with the bee dialog built by
// the scene builder. The bees get a board of the test's own that reads the
// real board and character grid and, as the mode's controller does, sends a
// bee on when the letter of its cell shows.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/ui_object.h"
#include "puzzle/level_word.h"
#include "puzzle/puzzle_fixture.h"
#include "puzzle/word_board_grid.h"
#include "scenes/gc_level_dialogs_builder.h"
#include "scenes/scene_kit.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_level_data_ex.h"
#include "secondmode/gc_move_dialog.h"

namespace gcbees {

using Cell = DataStruct::CellPosition;

inline GcCollectItemInfo Bee(int index, int row, int col, int pre = -1) {
    GcCollectItemInfo item;
    item.m_collectIndex = index;
    item.m_preItemIndex = pre;
    item.m_cell = {row, col};
    return item;
}

class BeeBoard : public GcMoveBoard {
public:
    engine::GameObject* BoardAt(Cell cell) const override {
        int index = 0;
        const LevelWord* word = level->m_gcLevelData->GetWordAtCell(cell.x, cell.y, index);
        return word ? grid->GetGcMoveBoardObj(*word, index) : nullptr;
    }
    bool CellShown(Cell cell) const override {
        const char16_t* c = level->m_gcLevelSaveData->Cell(cell.x, cell.y);
        return c && *c != LevelSaveData::kHidden;
    }
    void UpdateCollect() override { ++updates; }
    void ShowLetter(DataStruct::GcActiveLevel& active, const LevelWord& word, int index) override {
        ++lettersShown;
        GameController::Instance()->ShowBeeLetter(active, word, index);
        NotifyShown();
    }
    // What the controller does for each letter set on a bee's cell.
    void NotifyShown() {
        std::vector<Cell> cells;
        for (const auto& data : dialog->m_moveDatas) cells.push_back(data.m_boardCellPos);
        for (Cell cell : cells)
            if (CellShown(cell)) dialog->MoveEnd(cell);
    }

    WordBoardGrid* grid = nullptr;
    DataStruct::GcActiveLevel* level = nullptr;
    GcMoveDialog* dialog = nullptr;
    int updates = 0;
    int lettersShown = 0;
};

// Four words, one to a row and never crossing: in the level's word order
// ANT (row 6), BEE (row 0), CAT (row 2), TEA (row 4).
inline const std::vector<puzzletest::GridWord> kWords = {
    {"BEE", false, 0, 0}, {"CAT", false, 2, 0}, {"TEA", false, 4, 0}, {"ANT", false, 6, 0}};

class GcBeeTest : public puzzletest::PuzzleTest {
protected:
    static constexpr float kDt = 0.05f;

    void Build(std::vector<GcCollectItemInfo> items, const std::vector<puzzletest::GridWord>& words = kWords) {
        StartGame({{{puzzletest::SimpleLevel(1)}}});
        engine::Random::Seed(7);
        mode_ = engine::GameObject::Create("SecondMode")->AddComponent<GameCopyMain>();
        auto ex = std::make_shared<GcLevelDataEx>(puzzletest::GridLevel("gc1", "ABCEENT", 7, 3, words), "gc1.json");
        ex->m_collectItems = std::move(items);
        level_ = std::make_shared<DataStruct::GcActiveLevel>();
        level_->m_gcPackInfo = std::make_shared<DataStruct::GcPackInfo>();
        level_->m_gcLevelData = ex->m_levelData;
        level_->m_gcLevelSaveData = std::make_shared<LevelSaveData>(*ex->m_levelData);
        level_->m_gcLevelSaveData->GcLevelMark = true;
        level_->m_gclevelDataEx = ex;
        grid_->SetupGc(*level_);
        mode_->m_gcCurrentActiveLevel = level_;
        user_->m_isGameCopyLevel = true;
        user_->m_gcLevelBeeNum = static_cast<int>(ex->m_collectItems.size());

        engine::GameObject* screen = grid_->GetGameObject()->Parent()->Parent();
        scenes::BuildGcLevelDialogs(scenes::Fill(screen, "dialogs"), *mode_, {});
        moves_ = mode_->m_gcMoveDialog->GetComponent<GcMoveDialog>();
        board_ = std::make_shared<BeeBoard>();
        board_->grid = grid_;
        board_->level = level_.get();
        board_->dialog = moves_;
        moves_->m_board = board_;
        Step();
    }
    void Start() { moves_->MoveStart(*level_); }
    void Run(float seconds) {
        for (float t = 0; t + kDt / 2 < seconds; t += kDt) Step(1, kDt);
    }
    bool Shown(int row, int col) const { return board_->CellShown({row, col}); }
    // A letter shown from outside the bees (a hint, a found word).
    void Reveal(const std::string& text, int index) {
        const LevelWord* word = level_->m_gcLevelData->FindWord(text);
        ASSERT_NE(word, nullptr) << text;
        controller_->ShowBeeLetter(*level_, *word, index);
        board_->NotifyShown();
    }
    void RevealWord(const std::string& text) {
        for (int i = 0; i < 3; ++i) Reveal(text, i);
    }
    GcMoveDialog::BeeStage Stage(int row, int col) const { return moves_->StageOf({row, col}); }
    engine::GameObject* BeeAt(int row, int col) const {
        for (const auto& data : moves_->m_moveDatas)
            if (data.m_boardCellPos.x == row && data.m_boardCellPos.y == col) return data.m_moveObj.Get();
        return nullptr;
    }
    int Collected() const { return level_->m_gclevelDataEx->m_collectedNum; }
    bool Blocking() const { return moves_->m_blockerImg->Enabled(); }

    GameCopyMain* mode_ = nullptr;
    std::shared_ptr<DataStruct::GcActiveLevel> level_;
    GcMoveDialog* moves_ = nullptr;
    std::shared_ptr<BeeBoard> board_;
};

}  // namespace gcbees
