// Opening the quests list (all eleven rows, the new UI's list) from closed
// to its first drawn frame, beside opening an empty dialog card, in the
// whole main scene headless at the default window size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "data/user_data_container.h"
#include "engine/app/backend.h"
#include "engine/app/input.h"
#include "engine/assets/paths.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_system.h"
#include "guide/home_story.h"
#include "rewards/quests_dialog_v2.h"
#include "scenes/dialog_card.h"
#include "scenes/scenes.h"
#include "shell/game_screen_dialog.h"
#include "ui/screen_manager.h"
#include "headless_screen.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// The main screen up on a data folder of its own, the first run's home
// story put away.
class MainScreen {
public:
    MainScreen() {
        scenes::RegisterScenes();
        SceneManager::LoadSceneNow("SplashScene");
        for (int i = 0; i < 5000 && !Up(); ++i) {
            Frame(0.5f);
            std::this_thread::yield();
        }
        if (auto* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        for (int i = 0; i < 60; ++i) Frame();
    }
    static void Frame(float dt = 1.0f / 60.0f) {
        World::Get().Step(dt);
        Input::EndFrame();
    }
    // Seconds from `open` to the end of the frame that draws it.
    static double OpenAndDraw(const std::function<void()>& open) {
        const auto from = Clock::now();
        open();
        Frame();
        return std::chrono::duration<double>(Clock::now() - from).count();
    }

private:
    static bool Up() {
        return Qev::ScreenManager::Exists() && Qev::ScreenManager::Instance()->CurrentScreenId() == "main" &&
               GameScreenDialog::GetInstance() != nullptr;
    }
    bench::HeadlessScreen screen_{std::filesystem::temp_directory_path() / "dovik-quests-bench-data", true};
};

void BM_OpenQuestsList(benchmark::State& state) {
    MainScreen screen;
    UserDataContainer::GetInstance()->m_showUIMark = GameConstants::UiVersionMark::NEW_UI;
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    auto* list = hub->m_questsDialogV2->GetComponent<QuestsDialogV2>();
    size_t rows = 0;
    for (auto _ : state) {
        state.SetIterationTime(MainScreen::OpenAndDraw([hub] { hub->OnClickQuests(); }));
        rows = list->m_questsItemObjList.size();
        list->CloseDialog();
        MainScreen::Frame();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OpenQuestsList)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenEmptyDialog(benchmark::State& state) {
    MainScreen screen;
    scenes::Card card = scenes::DialogCard(GameObject::Find("MainCanvas/MainDialogs"), "bench_empty", "Empty", "");
    for (auto _ : state) {
        state.SetIterationTime(MainScreen::OpenAndDraw([&card] { card.root->SetActive(true); }));
        card.root->SetActive(false);
        MainScreen::Frame();
    }
}
BENCHMARK(BM_OpenEmptyDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
