#pragma once
// LevelData: the level record built from one level file (id, board type,
// letters, words). Declared here for the records that hold it; the puzzle
// core fills it out.

class LevelData {
public:
    virtual ~LevelData() = default;
};
