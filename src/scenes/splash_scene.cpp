#include "scenes/splash_scene.h"

#include "ads/ads_manager.h"
#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/language_instance.h"
#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "economy/purchase_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/game_event_manager.h"
#include "scenes/loading_panel_builder.h"
#include "scenes/scene_kit.h"
#include "scenes/sound_table.h"
#include "scenes/tip_canvas_builder.h"
#include "services/analysis_event_manager.h"
#include "services/fb_sdk_instance.h"
#include "services/fire_base_controller.h"
#include "services/http_connector.h"
#include "services/log_instance.h"
#include "services/network_manager.h"
#include "services/server_event_manager.h"
#include "shell/dont_destroy.h"
#include "shell/game_global_sys.h"
#include "shell/game_scene_manager.h"
#include "shell/music_controller.h"
#include "shell/sound_controller.h"
#include "shell/splash_window.h"
#include "shell/system_setting.h"

namespace scenes {

using namespace engine;

namespace {

// Above the game's canvases and the tips.
constexpr int kAdsFadeSortingOrder = 300;

// Every service the run needs, on one kept object. The splash's start-up
// sequence initialises them in its own order; creation order is free.
void BuildServices() {
    GameObject* services = GameObject::Create("GlobalServices");
    services->SetActive(false);
    services->AddComponent<DontDestroy>();
    services->AddComponent<GameEventManager>();
    services->AddComponent<LogInstance>();
    services->AddComponent<AnalysisEventManager>();
    services->AddComponent<FireBaseController>();
    services->AddComponent<ServerEventManager>();
    services->AddComponent<FBSdkInstance>();
    // An ordinary player until a verify-status reply says otherwise.
    services->AddComponent<UserDataContainer>()->m_isCommonStatus = true;
    services->AddComponent<LanguageInstance>();
    services->AddComponent<DataLoaderInstance>();
    services->AddComponent<DataStorageManager>();
    services->AddComponent<ResourceManager>();
    services->AddComponent<SaveManager>();
    services->AddComponent<UserLevelDataManager>();
    services->AddComponent<NetworkManager>()->m_httpConnector = services->AddComponent<HttpConnector>();
    services->AddComponent<SystemSetting>();
    services->AddComponent<GameGlobalSys>();
    services->AddComponent<GameSceneManager>();

    SoundTables tables = LoadSoundTables();
    GameObject* sound = GameObject::Create("Sound", services);
    auto* sounds = sound->AddComponent<SoundController>();
    sounds->m_soundClips = std::move(tables.sounds);
    sounds->KnowToldNames(tables.silent);
    GameObject* music = GameObject::Create("Music", services);
    auto* musicPlayer = music->AddComponent<MusicController>();
    musicPlayer->m_audioSource = music->AddComponent<AudioSource>();
    musicPlayer->m_musicClips = std::move(tables.music);
    services->SetActive(true);
}

// The loading screen: the loading picture (it carries the game's logo), the
// bar and its percentage, under a black cover that fades away. It draws
// above the main scene until the main scene has started.
void BuildLoadingScreen() {
    GameObject* root = CreateUIObject(kSplashCanvasName);
    root->SetActive(false);
    root->AddComponent<DontDestroy>();
    root->AddComponent<Canvas>()->sortingOrder = 100;
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    auto* splash = root->AddComponent<SplashWindow>();

    // The panel stands from the start so the cover fades onto the picture;
    // the splash hides it when the main scene is up.
    LoadingPanel loading = BuildLoadingPanel(root, kLoadingPanelName);
    GameObject* panel = loading.panel;
    splash->m_background = loading.background;
    splash->m_loadbar = loading.bar;
    splash->m_loadingText = loading.percent;

    GameObject* cover = Fill(root, "black_cover");
    splash->m_fadeImage = AddImage(cover, nullptr, Color(0, 0, 0, 1), true);
    cover->SetActive(false);
    splash->m_loadingPanel = panel;
    root->SetActive(true);
}

// The ad manager and its fade screen, kept for the run. Built last, so it
// starts after the splash has read the settings that hold the ad ids.
void BuildAds() {
    GameObject* root = CreateUIObject("AdsManager");
    root->SetActive(false);
    root->AddComponent<DontDestroy>();
    // Above the game and the tips; the ad itself draws above this.
    root->AddComponent<Canvas>()->sortingOrder = kAdsFadeSortingOrder;
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    GameObject* fade = Fill(root, "fade_screen");
    Color cover = palette::kShade;
    cover.a = 0.4f;
    AddImage(fade, nullptr, cover, true);
    fade->SetActive(false);
    auto* ads = root->AddComponent<AdsManager>();
    ads->m_fadeScreen = fade;
    root->AddComponent<AdsControlUpdate>();
    root->SetActive(true);
}

// The purchase manager, kept for the run. Built after the splash, whose
// start loads the store table, so it starts with the table's products.
void BuildPurchases() {
    GameObject* root = GameObject::Create("PurchaseManager");
    root->SetActive(false);
    root->AddComponent<DontDestroy>();
    root->AddComponent<PurchaseManager>()->m_initializeOnStart = true;
    root->SetActive(true);
}

}  // namespace

void BuildSplashScene(Scene&) {
    BuildServices();
    BuildLoadingScreen();
    BuildTipCanvas();
    BuildAds();
    BuildPurchases();
}

}  // namespace scenes
