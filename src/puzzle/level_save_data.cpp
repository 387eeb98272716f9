/*
 * Builds, restores, writes and judges the progress record of one level. A fresh record takes its
 * shape from the LevelData; a restored one takes whatever shape the JSON has, without comparing it
 * to a level. FitsLevel makes that comparison, so it belongs between restoring a record and using
 * it with a level. ToJson writes the same member names the JSON constructor reads.
 */
#include "puzzle/level_save_data.h"

#include <algorithm>
#include <limits>

#include "puzzle/level_data.h"

namespace {

using Json = nlohmann::ordered_json;

// Save members are read leniently: the save is the player's, and one odd
// member must not cost the rest of the record.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json* ArrayMember(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    return value && value->is_array() ? value : nullptr;
}

int64_t IntOf(const Json& value, int64_t fallback) {
    return value.is_number_integer() ? value.get<int64_t>() : fallback;
}

// Clamps instead of cutting off the high bits: 3000000000 reads as 2147483647, not as a negative
// number. Anything but an integer reads as 0.
int32_t Int32Of(const Json& value) {
    const int64_t v = IntOf(value, 0);
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Expects an array of {"key": word, "value": [...]} entries. An entry without a text key is
// skipped. One without a list is kept with no values, which FitsLevel then rejects for a level
// word that has letters.
template <class V, class ReadElement>
void ReadWordMap(const Json& data, const char* key, WordMap<std::vector<V>>& out, ReadElement read) {
    const Json* entries = ArrayMember(data, key);
    if (!entries) return;
    for (const Json& entry : *entries) {
        const Json* name = Member(entry, "key");
        if (!name || !name->is_string()) continue;
        std::vector<V> values;
        if (const Json* list = ArrayMember(entry, "value")) {
            for (const Json& element : *list) values.push_back(read(element));
        }
        out.emplace(name->get<std::string>(), std::move(values));
    }
}

template <class V>
Json WriteWordMap(const WordMap<std::vector<V>>& map) {
    Json list = Json::array();
    for (const auto& [word, values] : map) {
        Json entry = Json::object();
        entry["key"] = word;
        Json array = Json::array();
        // Copying into a V matters for flags: vector<bool> hands out proxy objects, and the copy
        // makes each a real bool, written as true or false.
        for (const V value : values) array.push_back(static_cast<V>(value));
        entry["value"] = std::move(array);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

// HintFlags and WordCoinIndices get one element per character of the word, the lengths FitsLevel
// later asks for.
LevelSaveData::LevelSaveData(const LevelData& level) {
    for (const auto& word : level.Words()) {
        // A repeated text keeps its first entry; the level check refuses such files.
        HintFlags.emplace(word->Word(), std::vector<bool>(size_t(word->Length()), false));
    }
    InitWordCoinIndices(level);
    // A list level leaves CharacterGrid empty, and FitsLevel expects exactly that.
    if (level.Type() != LevelBoardType::Grid) return;
    // Guards the casts below, where a negative count would become a huge size.
    const int rows = std::max(0, level.RowCount());
    const int cols = std::max(0, level.ColCount());
    // The whole board starts as kNoCell, then the words mark their cells as hidden. Where words
    // cross, the cell is simply marked twice.
    CharacterGrid.assign(size_t(rows), std::vector<char16_t>(size_t(cols), kNoCell));
    for (const auto& word : level.Words()) {
        for (int i = 0; i < word->Length(); ++i) {
            // A cell outside the grid is skipped; the level check refuses such files.
            if (char16_t* cell = Cell(word->RowOf(i), word->ColOf(i))) *cell = kHidden;
        }
    }
}

LevelSaveData::LevelSaveData(const nlohmann::ordered_json& data) {
    if (const Json* found = ArrayMember(data, "found_words")) {
        for (const Json& word : *found) {
            if (word.is_string()) FoundWords.push_back(word.get<std::string>());
        }
    }
    // An element of the wrong type becomes false, or 0 in the coin lists, rather than being
    // dropped, so the later elements stay at their letters' positions.
    ReadWordMap(data, "hint_indices", HintFlags, [](const Json& v) { return v.is_boolean() && v.get<bool>(); });
    ReadWordMap(data, "word_coinIndices", WordCoinIndices, [](const Json& v) { return Int32Of(v); });
    if (const Json* grid = ArrayMember(data, "character_grid")) {
        for (const Json& row : *grid) {
            // Added before the type test, so a row that is not an array stays as an empty row and
            // the rows after it keep their numbers.
            std::vector<char16_t>& cells = CharacterGrid.emplace_back();
            if (!row.is_array()) continue;
            for (const Json& code : row) {
                // A code that is not an integer falls back to kHidden, so the letter is shown as
                // not yet revealed.
                const int64_t value = IntOf(code, kHidden);
                // A code no 16-bit character has reads as a hidden cell.
                cells.push_back(value >= 0 && value <= 0xFFFF ? static_cast<char16_t>(value) : kHidden);
            }
        }
    }
    // A negative count reads as 0.
    if (const Json* extra = Member(data, "extra_words")) ExtraWordCount = std::max(0, Int32Of(*extra));
    if (const Json* mark = Member(data, "gclevel_mark")) GcLevelMark = mark->is_boolean() && mark->get<bool>();
}

nlohmann::ordered_json LevelSaveData::ToJson() const {
    Json out = Json::object();
    out["found_words"] = FoundWords;
    out["hint_indices"] = WriteWordMap(HintFlags);
    out["word_coinIndices"] = WriteWordMap(WordCoinIndices);
    Json grid = Json::array();
    for (const auto& row : CharacterGrid) {
        Json codes = Json::array();
        // Cells are written as character codes: 65 for "A", 32 for a hidden cell, 0 where no word
        // passes.
        for (char16_t c : row) codes.push_back(static_cast<int>(c));
        grid.push_back(std::move(codes));
    }
    out["character_grid"] = std::move(grid);
    out["extra_words"] = ExtraWordCount;
    out["gclevel_mark"] = GcLevelMark;
    return out;
}

void LevelSaveData::InitWordCoinIndices(const LevelData& level) {
    // Looks at the map as a whole: a single entry is enough to keep it untouched. This lets a
    // record restored without coin lists be filled in without overwriting saved ones.
    if (!WordCoinIndices.empty()) return;
    for (const auto& word : level.Words()) {
        WordCoinIndices.emplace(word->Word(), std::vector<int32_t>(size_t(word->Length()), -1));
    }
}

// Coins on letters and the contents of the grid do not count, so a fresh record has no progress
// even though its maps are filled.
bool LevelSaveData::HasProgress() const {
    if (!FoundWords.empty() || ExtraWordCount > 0) return true;
    for (const auto& [word, flags] : HintFlags) {
        if (std::find(flags.begin(), flags.end(), true) != flags.end()) return true;
    }
    return false;
}

// Words without a saved list pass, and so do saved entries for words the level lacks; only a list
// of the wrong length rejects the record.
bool LevelSaveData::FitsLevel(const LevelData& level) const {
    for (const auto& word : level.Words()) {
        const auto* flags = HintFlags.Get(word->Word());
        if (flags && flags->size() != size_t(word->Length())) return false;
        const auto* coins = WordCoinIndices.Get(word->Word());
        if (coins && coins->size() != size_t(word->Length())) return false;
    }
    if (level.Type() != LevelBoardType::Grid) return CharacterGrid.empty();
    if (CharacterGrid.size() != size_t(level.RowCount())) return false;
    for (const auto& row : CharacterGrid) {
        if (row.size() != size_t(level.ColCount())) return false;
    }
    // The size alone is not enough: in a grid of equal size, a word may now pass through a cell
    // saved as kNoCell. The saved letters themselves are not compared with the word's.
    for (const auto& word : level.Words()) {
        for (int i = 0; i < word->Length(); ++i) {
            const char16_t* cell = Cell(word->RowOf(i), word->ColOf(i));
            if (!cell || *cell == kNoCell) return false;
        }
    }
    return true;
}

bool LevelSaveData::IsFound(std::string_view word) const {
    // Compares exact bytes, unlike LevelData::FindWord, so pass the word as it was stored in
    // FoundWords.
    return std::find(FoundWords.begin(), FoundWords.end(), word) != FoundWords.end();
}

char16_t* LevelSaveData::Cell(int row, int col) {
    // Negative values are ruled out before the casts. The column is tested against its own row,
    // since restored rows can differ in length. The pointer holds only until CharacterGrid or that
    // row is resized.
    if (row < 0 || col < 0 || size_t(row) >= CharacterGrid.size()) return nullptr;
    auto& cells = CharacterGrid[size_t(row)];
    return size_t(col) < cells.size() ? &cells[size_t(col)] : nullptr;
}

const char16_t* LevelSaveData::Cell(int row, int col) const {
    // Casting const away is sound here, as the other overload changes nothing and the result is
    // const again.
    return const_cast<LevelSaveData*>(this)->Cell(row, col);
}
