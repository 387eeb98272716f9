// Opening a dialog of the main scene, from closed to its first drawn frame,
// headless at the default window size: the daily calendar (28 cells and
// today's panel) beside an empty dialog card. Each case is one build and
// one open call; add a dialog by giving OpenToFirstFrame both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

#include "data/user_data_container.h"
#include "engine/app/backend.h"
#include "engine/app/input.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/ui_system.h"
#include "rewards/daily_dialog.h"
#include "scenes/daily_dialog_builder.h"
#include "scenes/dialog_card.h"
#include "shell/hub_dialog.h"
#include "headless_screen.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// A fresh headless world with the UI, a screen-sized canvas and the
// player's data (the daily table in it).
struct DialogScreen {
    bench::HeadlessScreen screen;
    GameObject* canvas = nullptr;

    DialogScreen() {
        auto* user = GameObject::Create("services")->AddComponent<UserDataContainer>();
        for (int day = 1; day <= GameConstants::DAILY_DAYS; ++day)
            user->m_dailyItemTable[day] = {day, 1, 4, day * 10, -1, day % 7 ? -1 : 2, day % 7 ? -1 : 2, 30, -1};
        canvas = CreateUIObject("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    }
    ~DialogScreen() {
        World::Reset();
        Texture::ReleaseAllUploads();
    }
    static void Frame() {
        World::Get().Step(1.0f / 60.0f);
        Input::EndFrame();
    }
};

// Times `open` and the frame that first draws the dialog; the dialog is
// closed again, with a frame, outside the timing.
void OpenToFirstFrame(benchmark::State& state, const std::function<HubDialog*(GameObject* canvas)>& build,
                      const std::function<void(HubDialog&)>& open) {
    DialogScreen screen;
    HubDialog* dialog = build(screen.canvas);
    DialogScreen::Frame();
    for (auto _ : state) {
        const auto from = Clock::now();
        open(*dialog);
        DialogScreen::Frame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - from).count());
        dialog->CloseDialog();
        DialogScreen::Frame();
    }
}

// The card alone: its shows-and-hides are what every dialog pays.
class EmptyDialog : public HubDialog {
    ENGINE_COMPONENT(EmptyDialog)

public:
    void Open() { ShowDialog(); }
};

void BM_OpenEmptyDialog(benchmark::State& state) {
    OpenToFirstFrame(
        state,
        [](GameObject* canvas) -> HubDialog* {
            scenes::Card c = scenes::DialogCard(canvas, "empty", "Empty", "");
            return c.root->AddComponent<EmptyDialog>();
        },
        [](HubDialog& d) { static_cast<EmptyDialog&>(d).Open(); });
}
BENCHMARK(BM_OpenEmptyDialog)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OpenDailyCalendar(benchmark::State& state) {
    OpenToFirstFrame(
        state, [](GameObject* canvas) -> HubDialog* { return scenes::BuildDailyDialog<DailyDialog>(canvas, "daily"); },
        [](HubDialog& d) { static_cast<DailyDialog&>(d).LoadData(); });
}
BENCHMARK(BM_OpenDailyCalendar)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
