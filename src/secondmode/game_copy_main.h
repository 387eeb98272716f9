#pragma once
// GameCopyMain: the second game mode's controller. Declared here with the
// fields the text-resource loader reads and sets; the second mode builds
// out the rest.

#include <cstdint>

#include "foundation/t_single_behaviour.h"

class GameCopyMain : public TSingleBehaviour<GameCopyMain> {
    ENGINE_COMPONENT(GameCopyMain)

public:
    // Level texts of the category being loaded, set before they are asked for.
    int32_t m_cateLevelCount = 0;
    // Every level text of the category is cached.
    bool m_loadLevelDataCompleted = false;
    // A level text of the category could not be fetched: the load will
    // never complete, so the mode reports it and backs out.
    bool m_loadLevelDataFailed = false;
};
