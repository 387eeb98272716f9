#pragma once
// GameController: the puzzle's controller. Declared here with the field the
// UI framework reads; the puzzle core fills it out.

#include "foundation/lumora_singleton_component.h"

class GameController : public Lumora::SingletonComponent<GameController> {
    ENGINE_COMPONENT(GameController)

public:
    // The last completed main-game level; 0 before the first is completed.
    int lastCompletedLevelNumber = 0;
};
