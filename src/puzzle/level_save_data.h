#pragma once
// LevelSaveData: the progress of one started, not yet completed level: the
// words found, the letters hints showed one by one, the letters standing in
// the grid's cells, the extra words found and the coins a booster put on
// letters. The controller keeps one per level id and writes it into the
// puzzle save; the boards restore a level's look from it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzle/word_map.h"

class LevelData;
class LevelWord;

class LevelSaveData {
public:
    // Grid cells: no word passes, or a word's letter not shown yet.
    static constexpr char16_t kNoCell = 0;
    static constexpr char16_t kHidden = u' ';

    LevelSaveData() = default;
    // A fresh record: hint flags false, coin entries -1, grid cells blank.
    explicit LevelSaveData(const LevelData& level);
    // A record read back from its JSON form. Members that are absent, or of
    // another type, read as empty, 0 or false.
    explicit LevelSaveData(const nlohmann::ordered_json& data);
    virtual ~LevelSaveData() = default;

    nlohmann::ordered_json ToJson() const;
    // Adds one entry of -1 per letter for every word; only while empty.
    void InitWordCoinIndices(const LevelData& level);
    // A found word, an extra word or a letter shown by a hint.
    bool HasProgress() const;

    // Whether the record can stand for the level: a grid of its size whose
    // word cells are all in place, and flag and coin lists of its words'
    // lengths. A record saved for an older version of a level file may not.
    bool FitsLevel(const LevelData& level) const;

    bool IsFound(std::string_view word) const;
    // The cell, or null outside the grid.
    char16_t* Cell(int row, int col);
    const char16_t* Cell(int row, int col) const;

    std::vector<std::string> FoundWords;
    WordMap<std::vector<bool>> HintFlags;
    std::vector<std::vector<char16_t>> CharacterGrid;
    int32_t ExtraWordCount = 0;
    WordMap<std::vector<int32_t>> WordCoinIndices;
    bool GcLevelMark = false;
};
