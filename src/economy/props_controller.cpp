#include "economy/props_controller.h"

#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "foundation/props_records.h"

void PropsController::InitPropsData() {
    UserDataContainer* container = UserDataContainer::GetInstance();
    if (!container) {
        engine::Log::Warning("[PropsController] InitPropsData needs the UserDataContainer; create it first.");
        return;
    }
    container->m_propsList =
        PropsRecords::BoosterList(static_cast<int32_t>(container->m_propsPriceItemTable.size()));
}

DataStruct::PropsData* PropsController::SelectPropsData(int32_t kind) {
    UserDataContainer* container = UserDataContainer::GetInstance();
    if (!container) return nullptr;
    if (container->m_propsList.empty()) InitPropsData();
    for (auto& record : container->m_propsList)
        if (record.m_id == kind) return &record;
    return nullptr;
}

void PropsController::UpdatePropsData(const DataStruct::PropsData& record) {
    if (DataStruct::PropsData* stored = SelectPropsData(record.m_id)) *stored = record;
    DataStorageManager::SaveUserData();
}
