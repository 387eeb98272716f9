#include "app/boot.h"

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "platform/ad_panel_presenter.h"
#include "platform/analytics_service.h"
#include "platform/desktop_analytics_service.h"
#include "platform/purchase_panel_presenter.h"
#include "scenes/scenes.h"
#include "shell/game_scene_manager.h"

namespace dovik {

void PrepareEngine(const CommandLine& commandLine) {
    engine::Paths::SetApplicationName("dovik");
    if (!commandLine.dataDir.empty()) engine::Paths::SetPersistentDataPath(commandLine.dataDir);
    if (!commandLine.assetsDir.empty()) engine::Paths::SetAssetsRoot(commandLine.assetsDir);
    if (commandLine.seed) engine::Random::Seed(*commandLine.seed);
    // Writes cut short by a kill leave their temporary files behind.
    const std::string data = engine::Paths::PersistentDataPath();
    if (int removed = engine::FileSystem::RemoveLeftoverTemporaries(data); removed > 0)
        engine::Log::Info("Removed " + std::to_string(removed) + " temporary files of unfinished writes from " +
                          data + ".");
}

void Boot(const CommandLine& commandLine) {
    // A player's window run keeps its analytics events on disk to look at;
    // headless runs and tests keep them in memory only.
    if (!commandLine.run.headless) {
        auto analytics = std::make_shared<DesktopAnalyticsService>();
        analytics->SetLogFile(engine::Paths::PersistentDataPath() + "/analytics.jsonl");
        AnalyticsService::SetCurrent(std::move(analytics));
        // Ads show on screen only in a window; headless networks follow their scripts.
        AdPresenter::SetCurrent(std::make_shared<AdPanelPresenter>());
        // Purchases are confirmed on a panel there too.
        PurchasePresenter::SetCurrent(std::make_shared<PurchasePanelPresenter>());
    }
    scenes::RegisterScenes();
    engine::SceneManager::LoadSceneNow(GameSceneManager::SPLASH_WINDOW);
}

}  // namespace dovik
