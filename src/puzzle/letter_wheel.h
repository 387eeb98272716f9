#pragma once
// LetterWheel: the input of the puzzle. Declared here with what the game
// controller calls and listens to; the puzzle views fill it out.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "foundation/data_struct.h"
#include "puzzle/active_level.h"
#include "puzzle/puzzle_event.h"

class LetterWheel : public engine::Component {
    ENGINE_COMPONENT(LetterWheel)

public:
    // Once, before any other call.
    void Initialize() {}
    // Tiles for the level's letters, the line in its pack colour.
    void Setup(const ActiveLevel& /*level*/) {}
    void Setup(const DataStruct::GcActiveLevel& /*level*/) {}

    // The word spelled when the finger lifts.
    PuzzleEvent<const std::string&> OnWordSelected;
    // The letters selected so far, at every change.
    PuzzleEvent<const std::string&> OnSelectedLettersUpdated;

protected:
    bool WantsUpdates() const override { return false; }
};
