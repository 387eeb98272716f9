#include "shell/game_global_sys.h"

#include "ads/ads_id_config.h"
#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/language_instance.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "foundation/game_settings.h"
#include "services/analysis_event_manager.h"
#include "services/network_manager.h"
#include "services/rsa_block_decoder.h"
#include "services/server_api_config.h"
#include "services/server_message_models.h"

void GameGlobalSys::Awake() {
    if (!instance_) instance_ = this;
}

void GameGlobalSys::ApplyGameSettings() {
    GameSettings::SetCurrent(GameSettings::Load(engine::Paths::AssetsRoot(), engine::Paths::PersistentDataPath()));
    const GameSettings& settings = GameSettings::Current();
    ServerApiConfig::SetBaseAddress(settings.BaseAddress());
    ServerMessageModels::RESPONSE_DATA_KEY = settings.ReplyKey();
    // The ad manager was made before the settings were read; its networks
    // start after this and take these ids.
    AdsIDConfig::GetInstance()->LoadDefaultIds();
    // Only kept here: the decoder builds its numbers when first used.
    const std::vector<std::uint8_t> blob = settings.RsaPublicKeyBlob();
    if (blob.empty()) return;
    auto kept = RsaBlockDecoder::SetPublicKeyBlob({reinterpret_cast<const char*>(blob.data()), blob.size()});
    if (!kept) engine::Log::Warning("[GameGlobalSys] The settings' RSA public key is not used: " + kept.Reason());
}

void GameGlobalSys::InitializeGlobalSetting() {
    // The splash scene holds every service; the order matters (settings
    // before any request is addressed, tables before the saved data, whose
    // first-run boosters read the price table).
    ApplyGameSettings();
    (void)LanguageInstance::GetInstance()->LoadXmlLanguageData();
    (void)DataLoaderInstance::GetInstance()->Initilize();
    if (AnalysisEventManager* events = AnalysisEventManager::GetInstance())
        events->InitializeEvent(true, true, false);
    if (NetworkManager* network = NetworkManager::GetInstance())
        (void)network->Initialize(GameConstants::ConnectType::ECT_HTTP, "", 0);
    DataStorageManager::GetInstance()->LoadLocalSavedData();
    ResourceManager::GetInstance()->Initialize();
    UserDataContainer::GetInstance()->m_showUIMark = GameConstants::UiVersionMark::OLD_UI;
    UserDataContainer::GetInstance()->RequestCheckingStatusConfig();
}
