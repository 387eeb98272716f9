#pragma once
// GameCopyMain: the second game mode's controller. Declared here with what
// the puzzle core reads and calls; the second mode fills it out.

#include <cstdint>
#include <memory>

#include "foundation/data_struct.h"
#include "foundation/t_single_behaviour.h"

class GameCopyMain : public TSingleBehaviour<GameCopyMain> {
    ENGINE_COMPONENT(GameCopyMain)

public:
    std::shared_ptr<DataStruct::GcActiveLevel> m_gcCurrentActiveLevel;  // the level in play
    DataStruct::CategoryItemInfo m_categoryItem;                        // its category
    int32_t m_cateLevelCount = 0;
    bool m_loadLevelDataCompleted = false;

    // The cell at the row and column now shows its letter.
    void CheckCollectMarkInfo(int /*row*/, int /*col*/) {}
    // Refreshes the moves and collected counts and settles a won or lost run.
    void UpdateCollect() {}

protected:
    bool WantsUpdates() const override { return false; }
};
