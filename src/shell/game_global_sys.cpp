#include "shell/game_global_sys.h"

#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/language_instance.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/assets/paths.h"
#include "foundation/game_settings.h"
#include "services/analysis_event_manager.h"
#include "services/network_manager.h"
#include "services/server_api_config.h"

void GameGlobalSys::Awake() {
    if (!instance_) instance_ = this;
}

void GameGlobalSys::ApplyGameSettings() {
    GameSettings::SetCurrent(GameSettings::Load(engine::Paths::AssetsRoot(), engine::Paths::PersistentDataPath()));
    const GameSettings& settings = GameSettings::Current();
    ServerApiConfig::SetBaseAddress(settings.BaseAddress());
    ServerApiConfig::SetReplyKey(settings.ReplyKey());
}

void GameGlobalSys::InitializeGlobalSetting() {
    // The splash scene holds every service; the order matters (settings
    // before any request is addressed, tables before the saved data, whose
    // first-run boosters read the price table).
    ApplyGameSettings();
    (void)LanguageInstance::GetInstance()->LoadXmlLanguageData();
    (void)DataLoaderInstance::GetInstance()->Initilize();
    AnalysisEventManager::InitializeEvent(1, 1, 0);
    NetworkManager::Initialize(GameConstants::ConnectType::ECT_HTTP, "", 0);
    DataStorageManager::GetInstance()->LoadLocalSavedData();
    ResourceManager::GetInstance()->Initialize();
    UserDataContainer::GetInstance()->m_showUIMark = GameConstants::UiVersionMark::OLD_UI;
    UserDataContainer::GetInstance()->RequestCheckingStatusConfig();
}
