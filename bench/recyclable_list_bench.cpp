// A recyclable list of 10,000 rows (an image and a label each) in a
// full-screen scroll view, scrolled by one screen every frame, so every row
// object is returned and handed out again each frame. Whole frames through
// the engine: with drawing into the headless screen, and without a screen
// (update, pointer raycast, scroll events, layout only). The same frames
// without scrolling, and a list of 20 rows, show what the engine spends on
// the 10,000 placeholders and on drawing, apart from the list's own work.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/backend.h"
#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clipper.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/recyclable_list_handler.h"

namespace {

using namespace engine;

constexpr float kRowHeight = 120;
constexpr float kScreenW = 540, kScreenH = 960;

// The build's font beside the program, or the system copy.
void UseFont() {
    for (std::string path : {Paths::AssetsRoot() + "/fonts/DejaVuSans.ttf",
                             Paths::ExecutableFolder() + "/../assets/fonts/DejaVuSans.ttf",
                             std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}) {
        if (!FileSystem::Exists(path)) continue;
        if (auto font = Font::Load(path); font.Ok()) Font::SetDefault(font.Value());
        return;
    }
}

class BenchRow : public Qev::RecyclableListItem<int> {
    ENGINE_COMPONENT(BenchRow)

    void Initialize(const int&) override { label_ = GetGameObject()->GetComponentInChildren<Text>(); }
    void Setup(const int& row) override {
        if (label_) label_->SetText("Row " + std::to_string(row));
    }
    void Removed() override {}

private:
    Ref<Text> label_;
};

struct ListScene {
    std::unique_ptr<Backend> backend;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::unique_ptr<RecyclableListHandler<int>> list;

    ListScene(int rows, bool withScreen) {
        World::Reset();
        UISystem::Install();
        UseFont();
        if (withScreen) {
            backend = Backend::MakeHeadless();
            RunOptions options;
            options.headless = true;
            options.width = int(kScreenW);
            options.height = int(kScreenH);
            (void)backend->Open(options);
            Backend::SetCurrent(backend.get());
        }
        GameObject* canvas = CreateUIObject("canvas");
        canvas->AddComponent<Canvas>();

        GameObject* view = CreateUIObject("scroll", canvas);
        StretchToParent(RectOf(view));
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* contentObject = CreateUIObject("content", view);
        content = RectOf(contentObject);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        auto* layout = contentObject->AddComponent<VerticalLayoutGroup>();
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        contentObject->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;

        GameObject* row = CreateUIObject("row", canvas);
        RectOf(row)->SetSizeDelta({kScreenW, kRowHeight});
        row->AddComponent<Image>();
        row->AddComponent<Button>();
        GameObject* label = CreateUIObject("label", row);
        StretchToParent(RectOf(label));
        label->AddComponent<Text>()->SetFontSize(36);
        row->SetActive(false);
        auto* rowTemplate = row->AddComponent<BenchRow>();

        std::vector<int> data(rows);
        for (int i = 0; i < rows; ++i) data[i] = i;
        list = std::make_unique<RecyclableListHandler<int>>(std::move(data), rowTemplate, content, scroll);
        list->SetOnListItemClicked([](const int&) {});
        list->Setup();
        World::Get().Step(1.0f / 60);
    }
    ~ListScene() {
        list.reset();
        World::Reset();
        Texture::ReleaseAllUploads();
        Backend::SetCurrent(nullptr);
    }

    int LiveRows() const {
        int live = 0;
        for (auto& marker : list->ItemPool().Instances()) live += marker && !marker->isInPool;
        return live;
    }
};

void RunFrames(benchmark::State& state, int rows, bool withScreen, bool scrolling) {
    ListScene scene(rows, withScreen);
    const float maxScroll = rows * kRowHeight - kScreenH;
    float s = 0;
    int maxLive = 0;
    for (auto _ : state) {
        if (scrolling) {
            s += kScreenH;
            if (s > maxScroll) s = 0;
            scene.content->SetAnchoredPosition({0, s});
        }
        World::Get().Step(1.0f / 60);
        maxLive = std::max(maxLive, scene.LiveRows());
    }
    state.counters["rows"] = rows;
    state.counters["max_live_row_objects"] = maxLive;
    state.counters["pool_copies"] = double(scene.list->ItemPool().Instances().size());
}

void BM_RecyclableList10000RowsScreenPerFrame(benchmark::State& state) { RunFrames(state, 10000, true, true); }
BENCHMARK(BM_RecyclableList10000RowsScreenPerFrame)->Unit(benchmark::kMicrosecond);

void BM_RecyclableList10000RowsScreenPerFrameNoDrawing(benchmark::State& state) {
    RunFrames(state, 10000, false, true);
}
BENCHMARK(BM_RecyclableList10000RowsScreenPerFrameNoDrawing)->Unit(benchmark::kMicrosecond);

// The list's own work for one screen of scrolling: the scroll notice that
// returns the rows that left and fills the view again, outside the frame.
void BM_RecyclableList10000RowsScreenPerScrollNoticeOnly(benchmark::State& state) {
    ListScene scene(10000, false);
    const float maxScroll = 10000 * kRowHeight - kScreenH;
    float s = 0;
    for (auto _ : state) {
        s += kScreenH;
        if (s > maxScroll) s = 0;
        scene.content->SetAnchoredPosition({0, s});
        scene.scroll->onValueChanged.Invoke(Vec2{0, 0});
    }
    state.counters["max_live_row_objects"] = scene.LiveRows();
    state.counters["pool_copies"] = double(scene.list->ItemPool().Instances().size());
}
BENCHMARK(BM_RecyclableList10000RowsScreenPerScrollNoticeOnly)->Unit(benchmark::kMicrosecond);

// Baselines: the same frames standing still, and a short list.
void BM_RecyclableList10000RowsStillNoDrawing(benchmark::State& state) { RunFrames(state, 10000, false, false); }
BENCHMARK(BM_RecyclableList10000RowsStillNoDrawing)->Unit(benchmark::kMicrosecond);

void BM_RecyclableList20RowsStill(benchmark::State& state) { RunFrames(state, 20, true, false); }
BENCHMARK(BM_RecyclableList20RowsStill)->Unit(benchmark::kMicrosecond);

void BM_RecyclableList20RowsStillNoDrawing(benchmark::State& state) { RunFrames(state, 20, false, false); }
BENCHMARK(BM_RecyclableList20RowsStillNoDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
