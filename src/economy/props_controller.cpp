#include "economy/props_controller.h"

#include <deque>
#include <vector>

#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "foundation/props_records.h"

namespace {

// Lists replaced by InitPropsData. Hint buttons keep record pointers across
// frames, so a rebuild must not free what they point at. A rebuild happens
// at most on the first-game path, so this stays tiny.
std::deque<std::vector<DataStruct::PropsData>>& RetiredLists() {
    static std::deque<std::vector<DataStruct::PropsData>> lists;
    return lists;
}

UserDataContainer* Container(const char* operation) {
    UserDataContainer* container = UserDataContainer::Instance();
    if (!container)
        engine::Log::Error(std::string("[PropsController] ") + operation +
                           " needs the UserDataContainer; create it before using boosters.");
    return container;
}

DataStruct::PropsData* Find(UserDataContainer& container, int32_t id) {
    if (container.m_propsList.empty()) PropsController::InitPropsData();
    for (DataStruct::PropsData& record : container.m_propsList)
        if (record.m_id == id) return &record;
    return nullptr;
}

}  // namespace

void PropsController::InitPropsData() {
    UserDataContainer* container = Container("InitPropsData");
    if (!container) return;
    std::vector<DataStruct::PropsData>& list = container->m_propsList;
    if (!list.empty()) RetiredLists().push_back(std::move(list));
    list = PropsRecords::BoosterList(static_cast<int32_t>(container->m_propsPriceItemTable.size()));
}

DataStruct::PropsData* PropsController::SelectPropsData(int32_t id) {
    UserDataContainer* container = Container("SelectPropsData");
    return container ? Find(*container, id) : nullptr;
}

DataStruct::PropsData* PropsController::SelectPropsData(GameConstants::HintKind kind) {
    return SelectPropsData(static_cast<int32_t>(kind));
}

void PropsController::UpdatePropsData(const DataStruct::PropsData& record) {
    UserDataContainer* container = Container("UpdatePropsData");
    if (!container) return;
    DataStruct::PropsData* stored = Find(*container, record.m_id);
    if (!stored) {
        engine::Log::Warning("[PropsController] No booster record with id " + std::to_string(record.m_id) +
                             "; nothing is updated or saved.");
        return;
    }
    // Copy through a temporary: `record` is usually the stored entry itself.
    DataStruct::PropsData copy = record;
    *stored = copy;
    DataStorageManager::SaveUserData();
}
