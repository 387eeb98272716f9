/*
 * Builds one word from its JSON entry: the text split into characters, then, for grid levels, its
 * direction, its cells and its coin positions. Wrong types are noted in the shared fault, and
 * construction carries on with empty values.
 */
#include "puzzle/level_word.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "puzzle/level_json.h"
#include "puzzle/word_text.h"

LevelWord::LevelWord(const nlohmann::json& node, LevelBoardType type, std::string* fault) {
    // Noted here because the reads below would silently take such an entry for an empty one.
    if (!node.is_object()) LevelJson::Note(fault, "a word entry is not an object");
    word_ = LevelJson::Text(node, "word", fault);
    awardCoins_ = LevelJson::Bool(node, "awardCoins", fault);
    validText_ = WordText::ToChars(word_, chars_);
    letters_.reserve(chars_.size());
    for (char16_t c : chars_) letters_.push_back(WordText::FromChar(c));
    // List words keep position 0 and no coin list.
    if (type != LevelBoardType::Grid) return;

    isVertical_ = LevelJson::Bool(node, "vertical", fault);
    startRow_ = LevelJson::Int(node, "rowIndex", fault);
    startCol_ = LevelJson::Int(node, "colIndex", fault);
    // In 64 bits: a start near the integer limit must not wrap.
    const int64_t last = int64_t(isVertical_ ? startRow_ : startCol_) + Length() - 1;
    // Five letters from column 2 end at 2 + 5 - 1 = 6. A start of 2147483647 is clamped to the
    // integer limit, still far outside any accepted grid. An empty word ends before its start and
    // covers no cell.
    const int end = static_cast<int>(std::clamp<int64_t>(last, INT32_MIN, INT32_MAX));
    endRow_ = isVertical_ ? end : startRow_;
    endCol_ = isVertical_ ? startCol_ : end;

    coinIndices_.emplace();
    if (const nlohmann::json* coins = LevelJson::Array(node, "coinIndices", fault)) {
        for (const nlohmann::json& value : *coins) {
            coinIndices_->push_back(LevelJson::IntElement(value, "a coin index", fault));
        }
    }
}
