#pragma once
// WordBoardCell: one letter cell of an answer board. Its letter stays
// hidden until the word is found or a hint shows it.

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_mono_behaviour.h"

enum class CellState : int32_t {
    Blank = 0,    // letter invisible, background hidden, last-word effect off
    Hint = 1,     // letter in the normal colour
    Found = 2,    // letter in the found colour on the coloured plate
    LastTip = 3,  // not stored: only turns the last-word effect on
};

class WordBoardCell : public UIMonoBehaviour, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(WordBoardCell)

public:
    using ClickHandler = std::function<void(int32_t, int32_t)>;

    // Set in the cell template.
    engine::Ref<engine::GameObject> m_boardFrameObj;
    engine::Ref<engine::Text> letterText;
    engine::Ref<engine::Image> letterBackground;
    engine::Ref<engine::GameObject> coinObject;
    engine::Ref<engine::GameObject> m_lastEffObj;
    engine::Color normalTextColor = engine::Color::White();
    engine::Color foundTextColor = engine::Color::White();

    int32_t Row() const { return row_; }
    void SetRow(int32_t row) { row_ = row; }
    int32_t Col() const { return col_; }
    void SetCol(int32_t col) { col_ = col; }
    bool HasCoin() const { return hasCoin_; }
    void SetHasCoin(bool on) { hasCoin_ = on; }
    CellState CurrentState() const { return currentState_; }
    void SetCurrentState(CellState state) { currentState_ = state; }
    const ClickHandler& OnCellClicked() const { return onCellClicked_; }
    void SetOnCellClicked(ClickHandler handler) { onCellClicked_ = std::move(handler); }

    // Applies the looks of a state.
    void SetState(CellState state);
    // Reports the cell's address to the board's handler, when one is set.
    void OnClick();
    void OnPointerClick(engine::PointerEventData&) override { OnClick(); }

protected:
    bool WantsUpdates() const override { return false; }

private:
    int32_t row_ = 0;
    int32_t col_ = 0;
    bool hasCoin_ = false;
    CellState currentState_ = CellState::Blank;
    ClickHandler onCellClicked_;
};
