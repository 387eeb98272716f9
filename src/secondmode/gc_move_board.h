#pragma once
// GcMoveBoard: what the bees ask of the board under them. The game's one
// goes to the mode's controller and the puzzle controller; a test may give
// the dialog its own.

#include "engine/core/game_object.h"
#include "foundation/data_struct.h"

class LevelWord;

class GcMoveBoard {
public:
    virtual ~GcMoveBoard() = default;
    // The board object a bee lands on, or null off the board.
    virtual engine::GameObject* BoardAt(DataStruct::CellPosition cell) const = 0;
    // The cell's letter shows.
    virtual bool CellShown(DataStruct::CellPosition cell) const = 0;
    virtual void UpdateCollect() = 0;
    virtual void ShowLetter(DataStruct::GcActiveLevel& level, const LevelWord& word, int index) = 0;
};

// The game's board: GameCopyMain and GameController.
class GcControllerMoveBoard : public GcMoveBoard {
public:
    engine::GameObject* BoardAt(DataStruct::CellPosition cell) const override;
    bool CellShown(DataStruct::CellPosition cell) const override;
    void UpdateCollect() override;
    void ShowLetter(DataStruct::GcActiveLevel& level, const LevelWord& word, int index) override;
};
