// Coin texts and coin flights: the compact number text written at every
// count-up step, and a ten-coin award flown to the end from a warm pool.

#include <benchmark/benchmark.h>

#include <vector>

#include "economy/coin_controller.h"
#include "economy/num_unit_conversion.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"

namespace {

using engine::World;

// Times two costs of showing coins: turning a number into compact text, and flying ten coins from
// their sources to an icon. The first needs no world. The second builds a small UI tree, wires it
// into a CoinController and then steps the world by hand, so the flights run on simulated time and
// as fast as the machine allows.
void BM_NumChange(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumUnitConversion::NumChange(value, 2));
        // The stride walks through small and large values instead of repeating one, and the
        // remainder keeps them from 0 to 49,999,999: 49,999,000 is followed by 6,919.
        value = (value + 7919) % 50000000;
    }
}
BENCHMARK(BM_NumChange);

void BM_TenCoinAward(benchmark::State& state) {
    World::Reset();
    engine::GameObject* root = engine::CreateUIObject("root");
    engine::GameObject* layer = engine::CreateUIObject("layer", root);
    engine::GameObject* icon = engine::CreateUIObject("icon", root);
    engine::RectOf(icon)->SetAnchoredPosition({200, 400});
    engine::RectOf(icon)->SetSizeDelta({40, 40});
    engine::GameObject* prefab = engine::CreateUIObject("coin", root);
    prefab->AddComponent<engine::Image>();
    // The prefab is only a template, so it is kept inactive and stays out of the frames.
    prefab->SetActive(false);
    auto* counter = engine::GameObject::Create("counter")->AddComponent<CoinController>();
    counter->coinsText = engine::CreateUIObject("text", root)->AddComponent<engine::Text>();
    counter->animateTo = engine::RectOf(icon);
    counter->animationContainer = engine::RectOf(layer);
    counter->coinPrefab = engine::RectOf(prefab);
    // With ten coins 0.1 s apart, the last leaves at about 0.9 s and lands at about 1.4 s, within
    // the 90 frames stepped per award. Longer times here need more frames there.
    counter->animationDuration = 0.5f;
    counter->delayBetweenCoins = 0.1f;
    std::vector<engine::RectTransform*> sources;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* s = engine::CreateUIObject("source", root);
        engine::RectOf(s)->SetAnchoredPosition({-100.0f + 20 * i, -300});
        sources.push_back(engine::RectOf(s));
    }
    // One untimed frame lets the new components start before the first award.
    World::Get().Step(1.f / 60);
    for (auto _ : state) {
        counter->AnimateCoins(0, 100, sources);
        for (int f = 0; f < 90; ++f) World::Get().Step(1.f / 60);  // 1.5 s: every coin has landed
    }
    // Counts coins, not awards, so the reported rate is per coin.
    state.SetItemsProcessed(state.iterations() * 10);
    World::Reset();
}
BENCHMARK(BM_TenCoinAward)->Unit(benchmark::kMicrosecond);

}  // namespace
