#pragma once
// The puzzle screen ("game"): the answer boards in the upper middle, the
// spelled-letters preview, the letter wheel low on the screen with the hint
// buttons on its right and the extra-words, free-coins and shuffle buttons
// on its left, and the game controller wired to all of them. It draws no
// background: the screen shell's picture lies behind every screen.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/game_controller.h"

namespace scenes {

struct PuzzleScreenParts {
    GameController* controller = nullptr;
    engine::GameObject* hintTargetBtn = nullptr;
    engine::GameObject* hintBtn = nullptr;
    engine::GameObject* hintMultiBtn = nullptr;
    engine::Text* coinsPerHintText = nullptr;
    engine::Text* coinsPerMultiHintText = nullptr;
    engine::Text* coinsPerTargetHintText = nullptr;
    engine::Image* hintSelectIcon = nullptr;
    engine::GameObject* hintSelectOverlay = nullptr;  // inactive until a cell is picked for the target hint
    engine::GameObject* extraWordsObj = nullptr;
    // Target hint, hint, multi-hint (the order of the hint kinds' ids), the
    // free coins and, last, the shuffle; each with its pulse animator.
    std::vector<engine::GameObject*> propsObjs;
};

// The band between the answer board and the wheel's disc, on the 1080 x 1920
// reference from the screen's centre: the spelled word shows there, and so
// does the praise for a run of words, clear of the board's letters.
inline constexpr engine::Vec2 kWordBandCentre{0, -70};
inline constexpr engine::Vec2 kWordBandSize{760, 220};

// Fills `gameScreen` (full-screen; the top 180 px belong to the top bar) and
// creates the GameController on `controllerHolder`, an inactive object the
// caller activates once the rest of the scene is in place.
PuzzleScreenParts BuildPuzzleScreen(engine::GameObject* gameScreen, engine::GameObject* controllerHolder);

}  // namespace scenes
