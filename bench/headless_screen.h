#pragma once
// The start every whole-game benchmark shares: a fresh world with the UI on
// a headless 540 x 960 screen, the built assets and fresh preferences; with
// a data folder, a first run's saves go there (and are removed again).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/backend.h"
#include "engine/assets/paths.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_system.h"

namespace bench {

class HeadlessScreen {
public:
    explicit HeadlessScreen(std::string dataFolder = "", bool withAudio = false) : data_(std::move(dataFolder)) {
        using namespace engine;
        if (!data_.empty()) std::filesystem::remove_all(data_);
        World::Reset();
        Paths::SetAssetsRoot(Paths::ExecutableFolder() + "/../assets");
        if (!data_.empty()) Paths::SetPersistentDataPath(data_);
        PreferenceStore::ResetForTesting();
        UISystem::Install();
        if (withAudio) AudioSystem::Install();
        RunOptions options;
        options.headless = true;
        options.width = 540;
        options.height = 960;
        (void)backend_->Open(options);
        Backend::SetCurrent(backend_.get());
    }
    ~HeadlessScreen() {
        engine::World::Reset();
        engine::Backend::SetCurrent(nullptr);
        if (!data_.empty()) std::filesystem::remove_all(data_);
    }
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

private:
    std::unique_ptr<engine::Backend> backend_ = engine::Backend::MakeHeadless();
    std::string data_;
};

}  // namespace bench
