// Layout costs at the 1080 x 1920 reference: a long list (a vertical group
// of LayoutElements under a content size fitter) re-laid out after one item
// changes, the check every quiet frame pays, and a whole frame of the loop.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element_component.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

using namespace engine;

// Both members point at objects owned by the world, so a List is of use only until the next
// World::Reset.
struct List {
    GameObject* list = nullptr;
    std::vector<LayoutElement*> items;
};

// Builds a settled list of `count` equal items under a 1080 x 1920 screen. World and rebuilder are
// both reset first, so nothing queued by the benchmark before is laid out with it.
List BuildList(int count) {
    World::Reset();
    LayoutRebuilder::Reset();
    GameObject* screen = CreateUIObject("screen");
    RectOf(screen)->SetSizeDelta({1080, 1920});
    List out;
    out.list = CreateUIObject("list", screen);
    RectTransform* rt = RectOf(out.list);
    // Stretched across the parent's width and pinned to its top: with a zero size delta the width
    // is the screen's 1080, and the height is left to the fitter.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 0});
    auto* column = out.list->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({24, 24, 24, 24});
    column->SetSpacing(12);
    // Items keep their preferred height instead of sharing out spare room. With 2000 items the
    // list prefers 24 + 2000 x 120 + 1999 x 12 + 24 = 264036 units.
    column->SetChildForceExpandHeight(false);
    out.list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < count; ++i) {
        GameObject* item = CreateUIObject("item", out.list);
        auto* e = item->AddComponent<LayoutElement>();
        e->SetMinHeight(80);
        e->SetPreferredHeight(120);
        out.items.push_back(e);
    }
    // Pays for the first full layout here, outside the callers' timed loops.
    LayoutRebuilder::RebuildDirty();
    return out;
}

void BM_RelayoutAfterOneChange(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    List list = BuildList(int(state.range(0)));
    // The middle item, index 1000 of 2000, so about half the list has to move when its height
    // changes. The argument must be at least 1.
    LayoutElement* changed = list.items[list.items.size() / 2];
    float height = 120;
    for (auto _ : state) {
        // Goes 140, 120, 140 and so on. The value differs from the current one on each pass, so
        // there is a real change to lay out.
        height = height == 120 ? 140 : 120;
        changed->SetPreferredHeight(height);
        LayoutRebuilder::RebuildDirty();
    }
    benchmark::DoNotOptimize(RectOf(list.list)->GetRect());
    state.counters["rebuilds"] = double(LayoutRebuilder::RebuildCount());
    World::Reset();
}
BENCHMARK(BM_RelayoutAfterOneChange)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_QuietFrameCheck(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    List list = BuildList(int(state.range(0)));
    // Read after BuildList, so its own rebuild is not counted. If the count moves during the loop,
    // the time is that of rebuilds and not of the bare check, and the result is thrown out.
    uint64_t before = LayoutRebuilder::RebuildCount();
    for (auto _ : state) LayoutRebuilder::RebuildDirty();
    if (LayoutRebuilder::RebuildCount() != before) state.SkipWithError("a quiet frame rebuilt the layout");
    World::Reset();
}
BENCHMARK(BM_QuietFrameCheck)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAddedItem(benchmark::State& state) {
    // The frame loop's own layout phase, with an item added and removed in turns.
    Log::SetEchoToStderr(false);
    // Step reaches the layout only through this hook. Its id is kept to take it out again at the
    // end, so it is not left behind for later benchmarks.
    int layoutHook = World::AddPhaseHook(FramePhase::Layout, [] { LayoutRebuilder::RebuildDirty(); });
    List list = BuildList(int(state.range(0)));
    GameObject* extra = CreateUIObject("extra", list.list);
    for (auto _ : state) {
        // The list switches between 2000 and 2001 active children, so each step has one change to
        // lay out.
        extra->SetActive(!extra->ActiveSelf());
        World::Get().Step(1.0f / 60);
    }
    World::RemovePhaseHook(layoutHook);
    World::Reset();
}
BENCHMARK(BM_FrameWithAddedItem)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
