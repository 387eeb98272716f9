/*
 * Applies the looks of a state to one cell and passes clicks on to the board's handler.
 */
#include "puzzle/word_board_cell.h"

void WordBoardCell::SetState(CellState state) {
    // Returns before currentState_ is touched, so the cell keeps its real state.
    if (state == CellState::LastTip) {
        if (m_lastEffObj) m_lastEffObj->SetActive(true);
        return;
    }
    if (state == CellState::Blank && m_lastEffObj) m_lastEffObj->SetActive(false);
    currentState_ = state;
    if (letterBackground) letterBackground->GetGameObject()->SetActive(state == CellState::Found);
    if (letterText) {
        engine::Color c = state == CellState::Found ? foundTextColor : normalTextColor;
        c.a = state == CellState::Blank ? 0.0f : 1.0f;
        letterText->SetColor(c);
    }
    // Only the coin's picture goes; hasCoin_ stays as it was.
    if ((state == CellState::Hint || state == CellState::Found) && hasCoin_ && coinObject)
        coinObject->SetActive(false);
}

void WordBoardCell::OnClick() {
    if (onCellClicked_) onCellClicked_(row_, col_);
}
