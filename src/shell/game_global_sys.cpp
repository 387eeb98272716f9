#include "shell/game_global_sys.h"

#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/language_instance.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "services/analysis_event_manager.h"
#include "services/network_manager.h"

void GameGlobalSys::Awake() {
    if (!instance_) instance_ = this;
}

void GameGlobalSys::InitializeGlobalSetting() {
    // The splash scene holds every service; the order matters (tables before
    // the saved data, whose first-run boosters read the price table).
    (void)LanguageInstance::GetInstance()->LoadXmlLanguageData();
    (void)DataLoaderInstance::GetInstance()->Initilize();
    AnalysisEventManager::InitializeEvent(1, 1, 0);
    if (NetworkManager* network = NetworkManager::GetInstance())
        (void)network->Initialize(GameConstants::ConnectType::ECT_HTTP, "", 0);
    DataStorageManager::GetInstance()->LoadLocalSavedData();
    ResourceManager::GetInstance()->Initialize();
    UserDataContainer::GetInstance()->m_showUIMark = GameConstants::UiVersionMark::OLD_UI;
    UserDataContainer::GetInstance()->RequestCheckingStatusConfig();
}
