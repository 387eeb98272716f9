#pragma once
// GcLevelDataEx: one second-mode level: the level record and what the mode
// adds to it (the bees to collect, each on a board cell, and the move limit).
//
// A level whose bees cannot all be collected is refused when it is read:
// one log line names the file and the reason, and its node is not played.

#include <memory>
#include <string>
#include <vector>

#include "foundation/data_struct.h"
#include "puzzle/level_data.h"

struct GcCollectItemInfo {
    int m_collectIndex = 0;
    int m_preItemIndex = -1;  // the item whose collection releases this one; -1: at the start
    DataStruct::CellPosition m_cell;  // x: row, y: column
    int m_coin = 0;                   // kept; nothing depends on it
};

class GcLevelDataEx {
public:
    // Parses the collect data at once. `fileName` names the level file in
    // log lines.
    explicit GcLevelDataEx(std::string text, std::string fileName = {});
    virtual ~GcLevelDataEx() = default;

    void ParseCollectData();

    // The level can be played: its text parsed and its bees are sound.
    bool IsPlayable() const { return !m_levelData->IsRefused() && m_refusal.empty(); }
    const std::string& RefusalReason() const;

    std::shared_ptr<LevelData> m_levelData;
    // In file order; empty for a level without collect data.
    std::vector<GcCollectItemInfo> m_collectItems;
    int m_collectedNum = 0;
    int m_maxStep = 0;
    int m_usedStep = 0;

private:
    void CheckCollectItems();
    void Refuse(const std::string& reason);

    std::string m_refusal;
};
