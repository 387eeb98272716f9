#pragma once
// WordBoardGrid: the crossword board of grid levels. Declared here for the
// game controller; the puzzle views fill it out.

#include "puzzle/word_board.h"

class WordBoardGrid : public WordBoard {
    ENGINE_COMPONENT(WordBoardGrid)
};
