#pragma once
// LevelWord: one answer word of a level, built from its element of the level
// file's "words" array. Read-only once made; the boards, the save record and
// the controller share the same object.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The board kind of a level. The record keeps the number as read; every
// value other than Grid reads its words as a list level's.
enum class LevelBoardType : int32_t { Grid = 0, List = 1 };

class LevelWord {
public:
    LevelWord() = default;
    // `fault`, when given, receives the first member of the wrong type.
    LevelWord(const nlohmann::json& node, LevelBoardType type, std::string* fault = nullptr);

    const std::string& Word() const { return word_; }
    bool AwardCoins() const { return awardCoins_; }
    bool IsVertical() const { return isVertical_; }
    int StartRow() const { return startRow_; }
    int StartCol() const { return startCol_; }
    int EndRow() const { return endRow_; }
    int EndCol() const { return endCol_; }
    // Absent on list levels; an empty list on grid words without coins.
    const std::optional<std::vector<int>>& CoinIndices() const { return coinIndices_; }
    bool HasCoinCells() const { return coinIndices_ && !coinIndices_->empty(); }

    // The word's characters, one per board cell.
    const std::u16string& Chars() const { return chars_; }
    int Length() const { return static_cast<int>(chars_.size()); }
    // One text per character, as a tile or a cell shows it.
    const std::vector<std::string>& Letters() const { return letters_; }
    // Whether the text is well-formed UTF-8 within the basic plane.
    bool HasValidText() const { return validText_; }

    // The row and column of letter i.
    int RowOf(int i) const { return isVertical_ ? startRow_ + i : startRow_; }
    int ColOf(int i) const { return isVertical_ ? startCol_ : startCol_ + i; }
    bool Covers(int row, int col) const {
        return startRow_ <= row && row <= endRow_ && startCol_ <= col && col <= endCol_;
    }

private:
    std::string word_;
    std::u16string chars_;
    std::vector<std::string> letters_;
    bool validText_ = true;
    bool awardCoins_ = false;
    bool isVertical_ = false;
    int startRow_ = 0;
    int startCol_ = 0;
    int endRow_ = 0;
    int endCol_ = 0;
    std::optional<std::vector<int>> coinIndices_;
};
