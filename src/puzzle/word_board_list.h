#pragma once
// WordBoardList: the board of list levels, one row of cells per word.
// Declared here for the game controller; the puzzle views fill it out.

#include "puzzle/word_board.h"

class WordBoardList : public WordBoard {
    ENGINE_COMPONENT(WordBoardList)
};
