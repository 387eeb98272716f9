#pragma once
// WordBoard: what the grid and the list board share: revealing words and
// hint letters cell by cell with their tweens, paying coin cells, shaking
// a word found again, the last-word and glowworm effects, and restoring a
// level's saved progress. The subclasses lay the cells out and find a
// word's cells.

#include <functional>
#include <vector>

#include "engine/tween/animation_curve.h"
#include "foundation/data_struct.h"
#include "puzzle/active_level.h"
#include "puzzle/level_word.h"
#include "puzzle/word_board_cell.h"
#include "ui/ui_mono_behaviour.h"

class WordBoard : public UIMonoBehaviour {
public:
    // Scene settings.
    bool animateInCells = true;
    float animationDuration = 0.5f;
    float delayBetweenCells = 0.01f;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Set by the controller right after Initialize; copied into every cell.
    WordBoardCell::ClickHandler OnWordBoardCellClicked;

    virtual void Initialize() = 0;
    virtual void Setup(const ActiveLevel& level) = 0;
    virtual void SetupGc(const DataStruct::GcActiveLevel& level) = 0;
    virtual void Clear() = 0;
    // The word's cells in letter order; empty for a word the board lacks.
    virtual std::vector<WordBoardCell*> GetWordCells(const LevelWord& word) const = 0;

    virtual void ShowWord(const LevelWord& word);
    virtual void ShowLetterForHint(const LevelWord& word, int letterIndex);
    virtual void ShakeWord(const LevelWord& word);

    void ShowAllWords(const DataStruct::GcActiveLevel& level);
    void ShowLastBoardEff(const LevelWord& word);
    void ShowGlowwormBoardEff(const LevelWord& word);
    DataStruct::GlowwormBoardData GetGlowwormBoardData(const LevelWord& word) const;
    engine::GameObject* GetGcMoveBoardObj(const LevelWord& word, int letterIndex) const;

protected:
    WordBoard() = default;
    WordBoard(const WordBoard&) = default;
    bool WantsUpdates() const override { return false; }

    void RevealWord(const LevelWord& word, bool animate, bool coins);
    void RevealLetter(const LevelWord& word, int letterIndex, bool animate, bool coins);
    void SetCellState(WordBoardCell* cell, CellState state, bool animate, float delay);
    void PayCoinCells(const std::vector<engine::RectTransform*>& coinRects);
    void RestoreProgress(const ActiveLevel& level);
    engine::Routine ShakeWordRoutine(std::vector<engine::Ref<WordBoardCell>> cells, bool vertical);
    // Removes every tween of a reused cell's letter and plate. They are
    // stopped first: a removed tween would otherwise still apply its value
    // in the frame before it goes.
    static void RemoveCellTweens(WordBoardCell* cell);
};
