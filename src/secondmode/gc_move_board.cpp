/*
 * Passes each request of the bees on to the running game: board lookups and the collect refresh go
 * to GameCopyMain, the letter display to GameController.
 */
#include "secondmode/gc_move_board.h"

#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"

engine::GameObject* GcControllerMoveBoard::BoardAt(DataStruct::CellPosition cell) const {
    GameCopyMain* mode = GameCopyMain::GetInstance();
    // Without a controller the answer is null, which MoveStart takes as a cell off the board.
    return mode ? mode->GetMoveBoardByIndex(cell.x, cell.y) : nullptr;
}

bool GcControllerMoveBoard::CellShown(DataStruct::CellPosition cell) const {
    GameCopyMain* mode = GameCopyMain::GetInstance();
    return mode && mode->CheckBoardCellByIndex(cell);
}

void GcControllerMoveBoard::UpdateCollect() {
    if (GameCopyMain* mode = GameCopyMain::GetInstance()) mode->UpdateCollect();
}

void GcControllerMoveBoard::ShowLetter(DataStruct::GcActiveLevel& level, const LevelWord& word, int index) {
    if (GameController* game = GameController::Instance()) game->ShowBeeLetter(level, word, index);
}
