// The second-mode level in play, kept in the puzzle save: written with
// every save (the pause before a quit among them) and taken up again when
// the same level next starts, the way a main level keeps its progress.
#include <algorithm>
#include <string>
#include <utility>

#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "puzzle/level_save_data.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_move_dialog.h"

namespace {

using Json = nlohmann::ordered_json;

int ReadInt(const Json& value, const char* key) {
    auto it = value.find(key);
    if (it == value.end() || !it->is_number_integer()) return -1;
    return static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), -1, INT32_MAX));
}

}  // namespace

void GameCopyMain::KeepLevelInSave() {
    if (!SaveManager::Exists()) return;
    SaveManager* saves = SaveManager::Instance();
    if (!saves || !saves->Register(this)) return;
    const Json* kept = saves->LoadSave(this);
    if (kept && kept->is_object() && !kept->empty()) m_keptLevel = *kept;
}

nlohmann::ordered_json GameCopyMain::Save() {
    if (!m_levelOpen || m_levelSettled || !m_gcCurrentActiveLevel || !m_gcCurrentActiveLevel->m_gcLevelSaveData)
        return m_keptLevel.is_object() ? m_keptLevel : Json::object();
    UserDataContainer* user = UserDataContainer::Instance();
    Json out = Json::object();
    out["category"] = user ? user->m_gameCopySaveData.m_cateIndexLast : 0;
    out["level"] = m_playLevelIndex + 1;
    out["moves"] = user ? user->m_gameCopyData.m_moveCount : 0;
    Json collected = Json::array();
    if (auto* moves = m_gcMoveDialog ? m_gcMoveDialog->GetComponent<GcMoveDialog>() : nullptr)
        for (int index : moves->CollectedIndices()) collected.push_back(index);
    out["collected"] = std::move(collected);
    out["board"] = m_gcCurrentActiveLevel->m_gcLevelSaveData->ToJson();
    return out;
}

std::shared_ptr<LevelSaveData> GameCopyMain::TakeKeptLevel(const GcLevelDataEx& ex, int levelNumber) {
    m_startMoves = 0;
    m_startCollected.clear();
    if (!m_keptLevel.is_object() || m_keptLevel.empty()) return nullptr;
    // Whichever level starts, the kept one is taken up now or given up.
    const Json kept = std::exchange(m_keptLevel, Json::object());
    UserDataContainer* user = UserDataContainer::Instance();
    const int category = user ? user->m_gameCopySaveData.m_cateIndexLast : 0;
    if (ReadInt(kept, "category") != category || ReadInt(kept, "level") != levelNumber) return nullptr;
    auto board = kept.find("board");
    if (board == kept.end() || !board->is_object()) return nullptr;
    auto record = std::make_shared<LevelSaveData>(*board);
    if (!record->FitsLevel(*ex.m_levelData)) {
        engine::Log::Warning("[GameCopyMain] The kept board of level " + std::to_string(category) + "-" +
                             std::to_string(levelNumber) + " does not fit the level; it starts afresh.");
        return nullptr;
    }
    record->GcLevelMark = true;
    // A record kept with no move left had a bee still in flight: the level
    // goes on with its last move rather than being lost at its set-up.
    m_startMoves = std::clamp(ReadInt(kept, "moves"), 0, std::max(0, ex.m_maxStep - 1));
    if (auto collected = kept.find("collected"); collected != kept.end() && collected->is_array()) {
        for (const Json& index : *collected) {
            if (!index.is_number_integer()) continue;
            const int number = index.get<int>();
            const bool known =
                std::any_of(ex.m_collectItems.begin(), ex.m_collectItems.end(),
                            [number](const GcCollectItemInfo& item) { return item.m_collectIndex == number; });
            if (known && std::find(m_startCollected.begin(), m_startCollected.end(), number) == m_startCollected.end())
                m_startCollected.push_back(number);
        }
    }
    // Every bee counted would have won the level: such a record was never kept.
    if (m_startCollected.size() >= ex.m_collectItems.size()) m_startCollected.clear();
    return record;
}
