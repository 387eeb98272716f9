#include "app/boot.h"

#include "engine/app/application.h"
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
namespace {

void SayDataFolderInUse(const std::string& data, bool headless) {
    engine::Log::Error("Dovik's Home is already running on the data folder " + data +
                       "; this start ends and leaves the folder as it is.");
    if (!headless)
        engine::Application::ShowMessageWindow(
            "Dovik's Home", "Dovik's Home is already running on this data folder:\n" + data +
                                "\n\nGo back to the open game, or close it before you start it again.");
}

}  // namespace

std::optional<engine::FolderLock> PrepareEngine(const CommandLine& commandLine) {
    engine::Paths::SetApplicationName("dovik");
    if (!commandLine.dataDir.empty()) engine::Paths::SetPersistentDataPath(commandLine.dataDir);
    if (!commandLine.assetsDir.empty()) engine::Paths::SetAssetsRoot(commandLine.assetsDir);
    if (commandLine.seed) engine::Random::Seed(*commandLine.seed);
    const std::string data = engine::Paths::PersistentDataPath();
    // Two games on one folder would each write their own state over the
    // other's when they quit.
    engine::FolderLock lock = engine::FolderLock::Take(data);
    if (lock.GetState() == engine::FolderLock::State::InUse) {
        SayDataFolderInUse(data, commandLine.run.headless);
        return std::nullopt;
    }
    // A folder where no lock can be made (read-only, say) is still played.
    if (lock.GetState() == engine::FolderLock::State::Unavailable)
        engine::Log::Warning("The data folder " + data + " is not locked for this game: " + lock.Reason() + ".");
    // Writes cut short by a kill leave their temporary files behind.
    if (int removed = engine::FileSystem::RemoveLeftoverTemporaries(data); removed > 0)
        engine::Log::Info("Removed " + std::to_string(removed) + " temporary files of unfinished writes from " +
                          data + ".");
    return lock;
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
