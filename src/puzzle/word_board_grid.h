#pragma once
// WordBoardGrid: the answer board of grid levels. The words cross like a
// crossword on RowCount x ColCount square slots sized to fit the board
// (never above maxCellSize); a letter cell sits in the slot of every grid
// position a word passes. Slots and cells come from pools and go back to
// them between levels.

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/grid_layout_group.h"
#include "foundation/game_object_pool.h"
#include "puzzle/word_board.h"

class WordBoardGrid : public WordBoard {
    ENGINE_COMPONENT(WordBoardGrid)

public:
    float maxCellSize = 200;
    float cellSpacing = 10;
    engine::Ref<WordBoardCell> wordBoardCellTemplate;

    void Initialize() override;
    void Setup(const ActiveLevel& level) override;
    void SetupGc(const DataStruct::GcActiveLevel& level) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordCells(const LevelWord& word) const override;

    float CellSize() const { return cellSize_; }
    engine::GameObject* BoardContainer() const { return boardContainer_.Get(); }
    engine::GameObject* Slot(int row, int col) const;
    WordBoardCell* Cell(int row, int col) const;
    const GameObjectPool* SlotPool() const { return slotPool_ ? &*slotPool_ : nullptr; }
    const GameObjectPool* CellPool() const { return cellPool_ ? &*cellPool_ : nullptr; }

private:
    bool LayoutGrid(const LevelData& level);
    void BuildSlots(const LevelData& level);
    void ResetCellGrid(const LevelData& level);
    void PlaceWords(const ActiveLevel& level);
    void PlaceWord(const ActiveLevel& level, const LevelWord& word, bool levelCoins);
    void PlaceWordsGc(const DataStruct::GcActiveLevel& level);
    // A second-mode level taken up again: its found words and the letters
    // standing in its grid show at once.
    void RestoreGcProgress(const DataStruct::GcActiveLevel& level);
    WordBoardCell* GetOrCreateCell(int row, int col);
    bool Ready(const char* operation) const;

    std::optional<GameObjectPool> slotPool_;
    std::optional<GameObjectPool> cellPool_;
    engine::Ref<engine::GameObject> boardContainer_;
    engine::Ref<engine::GridLayoutGroup> gridLayout_;
    float cellSize_ = 0;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> slotGrid_;
    std::vector<std::vector<engine::Ref<WordBoardCell>>> cellGrid_;
};
