#pragma once
// GcMoveDialog: the bees of a second-mode level. They fly onto their board
// cells and, once the letter under them shows, on to the top bar where they
// are counted. While one flies its full-screen image holds the input.

#include "engine/core/component.h"
#include "foundation/data_struct.h"

class GcMoveDialog : public engine::Component {
    ENGINE_COMPONENT(GcMoveDialog)

public:
    void MoveStart(DataStruct::GcActiveLevel& level);
    // The letter of `cell` shows: its shown bees fly to the top bar.
    void MoveEnd(DataStruct::CellPosition cell);
    void CloseDialog();
};
