#pragma once
// UserLevelDataManager: one small record per main-game level the player has
// touched (hints used since the last completion, stars of the last
// completion, gift taken), kept in UserDataContainer::m_levelDataInfo and
// saved with the user data at every change. Turns hints into stars and
// decides the gift of every third level.

#include <cstdint>
#include <optional>

#include "foundation/data_struct.h"
#include "foundation/t_single_behaviour.h"

class UserLevelDataManager : public TSingleBehaviour<UserLevelDataManager> {
    ENGINE_COMPONENT(UserLevelDataManager)

public:
    using Record = DataStruct::UserLevelData;

    // A copy of the level's record, or nothing.
    std::optional<Record> SelectLevelData(int32_t level) const;
    // Replaces any record of the level, then saves.
    void InsertLevelData(const Record& record);
    // Stores the record under its level, then saves.
    void UpdateLeveData(const Record& record);
    void AddUsePropsCountByLevel(int32_t level);
    // The stars of a completion now (3, 2, 1, 0 for 0, 1, 2, 3+ hints); stored,
    // and the hint count goes back to 0.
    int32_t GetLevelStarCountByLevel(int32_t level);
    // The same, taken when the level completes so the stars are saved with
    // the completion; the next GetLevelStarCountByLevel of that level (the
    // popup that shows them) answers these stars again.
    int32_t TakeCompletionStars(int32_t level);
    int32_t GetLevelListStarCountByLevel(int32_t level) const;
    int32_t GetAllStar() const;
    bool CheckGetGiftPrizeMark(int32_t level, int32_t currentLevel, float& progress) const;
    void UpdatetGiftPrizeMark(int32_t level);

    const int32_t m_giftPrizeInterval = 3;

private:
    Record EnsureLevelData(int32_t level);

    struct Taken {
        int32_t level = 0;
        int32_t stars = 0;
    };
    std::optional<Taken> taken_;
};
