#pragma once
// LevelSaveData: the progress of one started level: words found, letters
// shown alone by hints, booster coins on letters, extra words.

#include <map>
#include <string>
#include <vector>

class LevelData;

class LevelSaveData {
public:
    LevelSaveData() = default;
    // A fresh record: every word's hint flags false and coin entries -1.
    explicit LevelSaveData(const LevelData& level);
    virtual ~LevelSaveData() = default;

    // Adds one entry of -1 per letter for every word of the level.
    void InitWordCoinIndices(const LevelData& level);

    std::vector<std::string> FoundWords;
    std::map<std::string, std::vector<bool>> HintFlags;
    std::vector<std::vector<char16_t>> CharacterGrid;
    int ExtraWordCount = 0;
    std::map<std::string, std::vector<int>> WordCoinIndices;
    bool GcLevelMark = false;
};
