#include "secondmode/gc_move_dialog.h"

// Stand-in until the bees are built.
void GcMoveDialog::MoveStart(DataStruct::GcActiveLevel&) {}
void GcMoveDialog::MoveEnd(DataStruct::CellPosition) {}
void GcMoveDialog::CloseDialog() {}
