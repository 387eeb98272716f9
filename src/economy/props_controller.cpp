/*
 * Finds and replaces booster records in the user data's list, building that list from the price
 * table when a lookup meets it empty; an update ends with a save.
 */
#include "economy/props_controller.h"

#include "data/data_storage_manager.h"
#include "data/user_data_container.h"

void PropsController::InitPropsData() {
    UserDataContainer* data = UserDataContainer::Instance();
    if (!data) return;
    data->m_propsList.clear();
    for (size_t i = 0; i < data->m_propsPriceItemTable.size(); ++i) {
        DataStruct::PropsData record;
        // Table row 0 becomes id 1, so an id of 0 matches no built record.
        record.m_id = static_cast<int32_t>(i + 1);
        record.m_discount = -1;
        data->m_propsList.push_back(record);
    }
}

DataStruct::PropsData* PropsController::SelectPropsData(int32_t kind) {
    UserDataContainer* data = UserDataContainer::Instance();
    if (!data) return nullptr;
    if (data->m_propsList.empty()) InitPropsData();
    for (auto& record : data->m_propsList) {
        if (record.m_id == kind) return &record;
    }
    return nullptr;
}

void PropsController::UpdatePropsData(const DataStruct::PropsData& record) {
    // An unknown id stores nothing, yet the save still runs.
    if (DataStruct::PropsData* stored = SelectPropsData(record.m_id)) *stored = record;
    DataStorageManager::SaveUserData();
}
