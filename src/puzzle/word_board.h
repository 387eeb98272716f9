#pragma once
// WordBoard: the answer board that the game controller drives. Declared here
// with the controller's calls; the puzzle views fill it out.

#include "engine/core/component.h"
#include "foundation/data_struct.h"
#include "puzzle/active_level.h"
#include "puzzle/level_word.h"
#include "puzzle/puzzle_event.h"

class WordBoard : public engine::Component {
public:
    // Once, when the game controller is created.
    virtual void Initialize() {}
    virtual void Setup(const ActiveLevel& /*level*/) {}
    virtual void SetupGc(const DataStruct::GcActiveLevel& /*level*/) {}
    virtual void Clear() {}

    // The word was found: its cells show it, with their coins.
    void ShowWord(const LevelWord& /*word*/) {}
    // A hint showed letter `index` of the word.
    void ShowLetterForHint(const LevelWord& /*word*/, int /*index*/) {}
    void ShakeWord(const LevelWord& /*word*/) {}
    // The last-word effect on every cell of the word.
    void ShowLastBoardEff(const LevelWord& /*word*/) {}
    // The glowworm's landing: first letter shown, coins on the next ones.
    void ShowGlowwormBoardEff(const LevelWord& /*word*/) {}
    DataStruct::GlowwormBoardData GetGlowwormBoardData(const LevelWord& word) {
        DataStruct::GlowwormBoardData data;
        data.m_word = word.Word();
        data.m_vertical = word.IsVertical();
        return data;
    }

    // A tapped cell's row and column (word and letter index on a list board).
    PuzzleEvent<int, int> OnWordBoardCellClicked;

protected:
    bool WantsUpdates() const override { return false; }
};
