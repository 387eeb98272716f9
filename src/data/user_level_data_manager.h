#pragma once
// UserLevelDataManager: one small record per touched main-game level (hints
// used since its last completion, stars, gift taken), kept in the user data
// container. Declared here with the hint count the puzzle core adds to; the
// game data subsystem builds out the stars and gifts.

#include <cstdint>

#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "foundation/t_single_behaviour.h"

class UserLevelDataManager : public TSingleBehaviour<UserLevelDataManager> {
    ENGINE_COMPONENT(UserLevelDataManager)

public:
    // One more hint used on the level; its record is made when missing.
    void AddUsePropsCountByLevel(int32_t level) {
        UserDataContainer* data = UserDataContainer::Instance();
        if (!data) return;
        auto [it, added] = data->m_levelDataInfo.try_emplace(level);
        if (added) it->second.m_level = level;
        ++it->second.m_usePropsCount;
        DataStorageManager::SaveUserData();
    }

protected:
    bool WantsUpdates() const override { return false; }
};
