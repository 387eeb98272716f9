#include "data/data_storage_manager.h"

#include <nlohmann/json.hpp>

#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

void DataStorageManager::SaveUserData() {
    UserDataContainer* container = UserDataContainer::Instance();
    if (!container) {
        engine::Log::Error("[DataStorageManager] SaveUserData needs the UserDataContainer; nothing is saved.");
        return;
    }
    // Until the full snapshot exists: the booster records, all six fields.
    nlohmann::json props = nlohmann::json::array();
    for (const DataStruct::PropsData& p : container->m_propsList) {
        const auto& t = p.m_discountTime_s;
        props.push_back({{"id", p.m_id},
                         {"count", p.m_count},
                         {"discount", p.m_discount},
                         {"discountTimeCount", p.m_discountTimeCount},
                         {"discountTime", {t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond}},
                         {"timerMark", p.m_timerMark}});
    }
    engine::PreferenceStore::SetString("GameCoreData", nlohmann::json{{"props", props}}.dump());
}
