#pragma once
// LevelSaveData: one level's saved progress, keyed by level id. Declared
// here for the records that hold it; the puzzle core fills it out.

class LevelSaveData {
public:
    virtual ~LevelSaveData() = default;
};
