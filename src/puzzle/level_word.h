#pragma once
// LevelWord: one answer word of a level, built from its element of the level
// file's "words" array. Read-only once made; boards, the save record and the
// controller share the same object.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The board kind of a level; every value other than Grid plays as a list.
enum class LevelBoardType : int32_t { Grid = 0, List = 1 };

class LevelWord {
public:
    LevelWord() = default;
    LevelWord(const nlohmann::json& node, LevelBoardType type);

    const std::string& Word() const { return word_; }
    bool AwardCoins() const { return awardCoins_; }
    bool IsVertical() const { return isVertical_; }
    int StartRow() const { return startRow_; }
    int StartCol() const { return startCol_; }
    int EndRow() const { return endRow_; }
    int EndCol() const { return endCol_; }
    // Absent on list levels; an empty list on grid words without coins.
    const std::optional<std::vector<int>>& CoinIndices() const { return coinIndices_; }
    // The word's letters, one entry per character (UTF-8 aware).
    const std::vector<std::string>& Letters() const { return letters_; }
    int Length() const { return static_cast<int>(letters_.size()); }

private:
    std::string word_;
    std::vector<std::string> letters_;
    bool awardCoins_ = false;
    bool isVertical_ = false;
    int startRow_ = 0;
    int startCol_ = 0;
    int endRow_ = 0;
    int endCol_ = 0;
    std::optional<std::vector<int>> coinIndices_;
};
