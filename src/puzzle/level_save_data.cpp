#include "puzzle/level_save_data.h"

#include <algorithm>

#include "puzzle/level_data.h"

LevelSaveData::LevelSaveData(const LevelData& level) {
    for (const auto& word : level.Words())
        HintFlags[word->Word()] = std::vector<bool>(static_cast<size_t>(word->Length()), false);
    InitWordCoinIndices(level);
    if (level.Type() != LevelBoardType::Grid) return;
    int rows = std::max(level.RowCount(), 0), cols = std::max(level.ColCount(), 0);
    CharacterGrid.assign(static_cast<size_t>(rows), std::vector<char16_t>(static_cast<size_t>(cols), 0));
    for (const auto& word : level.Words()) {
        for (int k = 0; k < word->Length(); ++k) {
            int r = word->IsVertical() ? word->StartRow() + k : word->StartRow();
            int c = word->IsVertical() ? word->StartCol() : word->StartCol() + k;
            if (r >= 0 && r < rows && c >= 0 && c < cols) CharacterGrid[size_t(r)][size_t(c)] = u' ';
        }
    }
}

void LevelSaveData::InitWordCoinIndices(const LevelData& level) {
    for (const auto& word : level.Words())
        WordCoinIndices[word->Word()] = std::vector<int>(static_cast<size_t>(word->Length()), -1);
}
