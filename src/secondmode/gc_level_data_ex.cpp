/*
 * Adds the bees and the move limit to a level record made from the same JSON text. The constructor
 * builds the record and runs ParseCollectData, which resets its results, reads the items and has
 * CheckCollectItems test them. A broken rule ends in Refuse, whose stored reason makes IsPlayable
 * false. A level without the collect flag set to true keeps no items and a limit of 0, yet is not
 * refused for that.
 */
#include "secondmode/gc_level_data_ex.h"

#include <map>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace {

// A number of the level file as int; absent or of another type reads 0.
int IntOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return 0;
    // A fraction is cut toward zero, so 2.9 reads as 2.
    return it->is_number_integer() ? it->get<int>() : static_cast<int>(it->get<double>());
}

// x counts rows and y columns: with 5 rows and 7 columns, (4, 6) is the last cell and (5, 0) is
// off the board.
bool CellOnBoard(const LevelData& level, DataStruct::CellPosition cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < level.RowCount() && cell.y < level.ColCount();
}

}  // namespace

GcLevelDataEx::GcLevelDataEx(std::string text, std::string fileName)
    : m_levelData(std::make_shared<LevelData>(std::move(text), std::move(fileName))) {
    ParseCollectData();
}

void GcLevelDataEx::ParseCollectData() {
    m_collectItems.clear();
    m_maxStep = 0;
    m_collectedNum = 0;
    m_usedStep = 0;
    m_refusal.clear();
    // A refused level text has logged its own reason; it keeps no items.
    if (m_levelData->IsRefused()) return;
    const nlohmann::json& root = m_levelData->Json();
    auto exist = root.find("ExistCollectItemData");
    if (exist == root.end() || !exist->is_boolean() || !exist->get<bool>()) return;
    m_maxStep = IntOf(root, "MaxStep");
    auto list = root.find("CollectItemInfo");
    if (list != root.end() && list->is_array()) {
        for (const nlohmann::json& element : *list) {
            if (!element.is_object()) {
                Refuse("an item of CollectItemInfo is not an object");
                return;
            }
            GcCollectItemInfo item;
            item.m_collectIndex = IntOf(element, "CollectIndex");
            item.m_cell.x = IntOf(element, "CollectItemRow");
            item.m_cell.y = IntOf(element, "CollectItemCol");
            // An absent key reads 0, which means waiting for bee 0; a bee is free from the start
            // only when the file says -1.
            item.m_preItemIndex = IntOf(element, "CollectPreItemIndex");
            item.m_coin = IntOf(element, "CollectItemCoin");
            m_collectItems.push_back(item);
        }
    }
    CheckCollectItems();
}

// The bees are keyed by cell and released along their predecessors: a bee
// that can never land or never be uncovered makes the level unwinnable.
void GcLevelDataEx::CheckCollectItems() {
    std::set<std::pair<int, int>> cells;
    std::map<int, int> predecessorOf;
    for (const GcCollectItemInfo& item : m_collectItems) {
        const std::string where = "bee " + std::to_string(item.m_collectIndex) + " at row " +
                                  std::to_string(item.m_cell.x) + ", column " + std::to_string(item.m_cell.y);
        if (!CellOnBoard(*m_levelData, item.m_cell)) return Refuse(where + " is off the board");
        int letter = 0;
        if (!m_levelData->GetWordAtCell(item.m_cell.x, item.m_cell.y, letter))
            return Refuse(where + " is not on a word");
        if (!cells.insert({item.m_cell.x, item.m_cell.y}).second) return Refuse(where + " shares its cell");
        if (!predecessorOf.emplace(item.m_collectIndex, item.m_preItemIndex).second)
            return Refuse("two bees are numbered " + std::to_string(item.m_collectIndex));
    }
    // Predecessors are checked in a second pass, since a bee may wait for one listed after it.
    for (const auto& [index, pre] : predecessorOf) {
        if (pre != -1 && !predecessorOf.count(pre))
            return Refuse("bee " + std::to_string(index) + " waits for bee " + std::to_string(pre) +
                          ", which the level does not have");
        // A chain that comes back on itself is never released.
        int at = pre;
        // If bees 1 and 2 wait for each other, the walk from 1 returns to 1 and stops. If bee 0
        // waits for 1 as well, its walk circles between 1 and 2 without meeting 0; the step count
        // ends it, here when steps reaches 4 with three bees.
        for (size_t steps = 0; at != -1; ++steps) {
            if (at == index || steps > predecessorOf.size())
                return Refuse("bee " + std::to_string(index) + " waits for itself");
            auto next = predecessorOf.find(at);
            if (next == predecessorOf.end()) break;  // refused on its own turn
            at = next->second;
        }
    }
}

// Empties the list that CheckCollectItems is looping over, so a caller must return at once and not
// touch its current item again.
void GcLevelDataEx::Refuse(const std::string& reason) {
    m_refusal = reason;
    m_collectItems.clear();
    const std::string& file = m_levelData->FileName();
    engine::Log::Error("[GcLevelDataEx] Level file " + (file.empty() ? std::string("(unnamed)") : "\"" + file + "\"") +
                       " refused: " + reason);
}

const std::string& GcLevelDataEx::RefusalReason() const {
    return m_refusal.empty() ? m_levelData->RefusalReason() : m_refusal;
}
