/*
 * Works on copies of the level records: a change fetches or creates the record, edits the copy and
 * writes it back, and each write saves the user data. Reads without a container quietly give empty
 * or zero results, while writes log a warning and do nothing. Completion stars pass through
 * taken_, which lets the value computed at completion be shown once more later.
 */
#include "data/user_level_data_manager.h"

#include <utility>

#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"

namespace {

UserDataContainer* Container() {
    UserDataContainer* container = UserDataContainer::GetInstance();
    if (!container)
        engine::Log::Warning("[UserLevelDataManager] The level records live in the UserDataContainer; create it "
                             "before using them.");
    return container;
}

}  // namespace

std::optional<UserLevelDataManager::Record> UserLevelDataManager::SelectLevelData(int32_t level) const {
    const UserDataContainer* c = UserDataContainer::GetInstance();
    if (!c) return std::nullopt;
    auto it = c->m_levelDataInfo.find(level);
    if (it == c->m_levelDataInfo.end()) return std::nullopt;
    return it->second;
}

void UserLevelDataManager::InsertLevelData(const Record& record) {
    UserDataContainer* c = Container();
    if (!c) return;
    // emplace leaves an existing key alone, so the old record has to go first for the new one to
    // take its place.
    c->m_levelDataInfo.erase(record.m_level);
    c->m_levelDataInfo.emplace(record.m_level, record);
    DataStorageManager::SaveUserData();
}

void UserLevelDataManager::UpdateLeveData(const Record& record) {
    UserDataContainer* c = Container();
    if (!c) return;
    c->m_levelDataInfo[record.m_level] = record;
    DataStorageManager::SaveUserData();
}

UserLevelDataManager::Record UserLevelDataManager::EnsureLevelData(int32_t level) {
    if (!SelectLevelData(level)) {
        Record fresh;
        fresh.m_level = level;
        InsertLevelData(fresh);
    }
    // The fallback applies when there is no container, where the insert above stored nothing;
    // callers still get a zeroed record for the level.
    return SelectLevelData(level).value_or(Record{level, 0, 0, false});
}

void UserLevelDataManager::AddUsePropsCountByLevel(int32_t level) {
    Record record = EnsureLevelData(level);
    ++record.m_usePropsCount;
    UpdateLeveData(record);
}

int32_t UserLevelDataManager::GetLevelStarCountByLevel(int32_t level) {
    // Answered once, then forgotten. Computing again would be wrong here, because the completion
    // already set the hint count to 0: a level finished with 2 hints earned 1 star, and a second
    // computation would give 3.
    if (taken_ && taken_->level == level) return std::exchange(taken_, std::nullopt)->stars;
    Record record = EnsureLevelData(level);
    int32_t hints = record.m_usePropsCount;
    // A negative hint count keeps the stars already stored.
    int32_t stars = hints < 0 ? record.m_starCount : hints == 0 ? 3 : hints == 1 ? 2 : hints == 2 ? 1 : 0;
    record.m_starCount = stars;
    record.m_usePropsCount = 0;
    UpdateLeveData(record);
    return stars;
}

int32_t UserLevelDataManager::TakeCompletionStars(int32_t level) {
    // Without this, a result still waiting for the same level would be returned in place of the
    // new completion's stars.
    taken_.reset();
    const int32_t stars = GetLevelStarCountByLevel(level);
    taken_ = Taken{level, stars};
    return stars;
}

int32_t UserLevelDataManager::GetLevelListStarCountByLevel(int32_t level) const {
    auto record = SelectLevelData(level);
    return record ? record->m_starCount : 0;
}

int32_t UserLevelDataManager::GetAllStar() const {
    const UserDataContainer* c = UserDataContainer::GetInstance();
    if (!c) return 0;
    int64_t sum = 0;
    for (const auto& [level, record] : c->m_levelDataInfo) sum += record.m_starCount;
    return static_cast<int32_t>(sum);
}

bool UserLevelDataManager::CheckGetGiftPrizeMark(int32_t level, int32_t currentLevel, float& progress) const {
    Record record = SelectLevelData(level).value_or(Record{level, 0, 0, false});
    // With the interval of 3, level 7 gives 1/3 and level 6 gives 0. Level 6 is then due with
    // progress 1 if it is the current level and its gift is not taken; otherwise its progress
    // stays 0. The comparison with 0.0f is exact, as a zero remainder divides to exactly zero.
    float r = static_cast<float>(level % m_giftPrizeInterval) / static_cast<float>(m_giftPrizeInterval);
    bool due = !record.m_hasGetGiftPrizeMark && level == currentLevel && r == 0.0f;
    progress = due ? 1.0f : r;
    return due;
}

void UserLevelDataManager::UpdatetGiftPrizeMark(int32_t level) {
    Record record = EnsureLevelData(level);
    record.m_hasGetGiftPrizeMark = true;
    UpdateLeveData(record);
}
