#include "puzzle/level_word.h"

#include <nlohmann/json.hpp>

#include "puzzle/puzzle_text.h"

namespace {

// Typed reads that answer the default for a missing key or a value of
// another type, so a damaged level file cannot throw.
std::string TextOf(const nlohmann::json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool FlagOf(const nlohmann::json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_boolean() && it->get<bool>();
}

int IntOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number_float()) return static_cast<int>(value.get<double>());
    return 0;
}

int IntOf(const nlohmann::json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() ? IntOf(*it) : 0;
}

}  // namespace

LevelWord::LevelWord(const nlohmann::json& node, LevelBoardType type) {
    if (!node.is_object()) return;
    word_ = TextOf(node, "word");
    letters_ = PuzzleText::SplitCharacters(word_);
    awardCoins_ = FlagOf(node, "awardCoins");
    if (type != LevelBoardType::Grid) return;

    isVertical_ = FlagOf(node, "vertical");
    startRow_ = IntOf(node, "rowIndex");
    startCol_ = IntOf(node, "colIndex");
    int length = Length();
    endRow_ = isVertical_ ? startRow_ + length - 1 : startRow_;
    endCol_ = isVertical_ ? startCol_ : startCol_ + length - 1;

    // A "coinIndices" that is not an array reads as no coins.
    coinIndices_.emplace();
    auto it = node.find("coinIndices");
    if (it != node.end() && it->is_array())
        for (const auto& v : *it) coinIndices_->push_back(IntOf(v));
}
