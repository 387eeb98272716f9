// Costs of text meshes: rebuilding 2,000 short labels (a full screen of
// letter tiles, scores and buttons changing at once), through the component
// and through the generator alone, and the first build into an empty atlas.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"

namespace {

using namespace engine;

constexpr int kTexts = 2000;

std::string FontPath() {
    // Beside the program, in the build's assets, or the system copy.
    for (std::string path : {Paths::AssetsRoot() + "/fonts/DejaVuSans.ttf",
                             Paths::ExecutableFolder() + "/../assets/fonts/DejaVuSans.ttf",
                             std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")})
        if (FileSystem::Exists(path)) return path;
    return {};
}

std::shared_ptr<Font> LoadFont() {
    auto font = Font::Load(FontPath());
    return font.Ok() ? font.Value() : nullptr;
}

std::string Label(int i, int variant) {
    static const char* words[] = {"HOME", "Level", "Coins", "Play", "WORD", "Hint", "Daily", "Shop"};
    return std::string(words[(i + variant) % 8]) + " " + std::to_string(i * 7 + variant);
}

TextGenerationSettings Settings(const std::shared_ptr<Font>& font, int i) {
    TextGenerationSettings s;
    s.font = font;
    s.fontSize = 28 + (i % 3) * 8;
    s.alignment = TextAnchor::MiddleCenter;
    s.rect = Rect(-100, -30, 200, 60);
    return s;
}

std::vector<Text*> MakeLabels(const std::shared_ptr<Font>& font) {
    GameObject* root = CreateUIObject("canvas");
    root->AddComponent<Canvas>();
    std::vector<Text*> texts;
    for (int i = 0; i < kTexts; ++i) {
        GameObject* go = CreateUIObject("label", root);
        RectOf(go)->SetSizeDelta({200, 60});
        auto* t = go->AddComponent<Text>();
        t->SetFont(font);
        t->SetFontSize(28 + (i % 3) * 8);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetText(Label(i, 0));
        texts.push_back(t);
    }
    return texts;
}

// New strings: the mesh and the layout mark of every label, then the
// frame's layout pass.
void BM_TextComponentSetText(benchmark::State& state) {
    World::Reset();
    auto font = LoadFont();
    if (!font) return state.SkipWithError("no font");
    std::vector<Text*> texts = MakeLabels(font);
    int variant = 0;
    size_t vertices = 0;
    for (auto _ : state) {
        ++variant;
        for (int i = 0; i < kTexts; ++i) {
            texts[size_t(i)]->SetText(Label(i, variant & 1));
            vertices += size_t(texts[size_t(i)]->GetMesh().CurrentVertCount());
        }
        LayoutRebuilder::RebuildDirty();
    }
    benchmark::DoNotOptimize(vertices);
    state.SetItemsProcessed(state.iterations() * kTexts);
    World::Reset();
}
BENCHMARK(BM_TextComponentSetText)->Unit(benchmark::kMillisecond);

// A colour change: the quads keep their places and take the new colour,
// with no layout work around them.
void BM_TextComponentMeshRebuild(benchmark::State& state) {
    World::Reset();
    auto font = LoadFont();
    if (!font) return state.SkipWithError("no font");
    std::vector<Text*> texts = MakeLabels(font);
    int variant = 0;
    size_t vertices = 0;
    for (auto _ : state) {
        ++variant;
        for (Text* t : texts) {
            t->SetColor(variant & 1 ? Color::White() : Color(1, 0.9f, 0.2f));
            vertices += size_t(t->GetMesh().CurrentVertCount());
        }
    }
    benchmark::DoNotOptimize(vertices);
    state.SetItemsProcessed(state.iterations() * kTexts);
    World::Reset();
}
BENCHMARK(BM_TextComponentMeshRebuild)->Unit(benchmark::kMillisecond);

void BM_GeneratorMeshes(benchmark::State& state) {
    auto font = LoadFont();
    if (!font) return state.SkipWithError("no font");
    std::vector<TextGenerator> generators(kTexts);
    std::vector<std::string> labels[2];
    for (int i = 0; i < kTexts; ++i) labels[0].push_back(Label(i, 0)), labels[1].push_back(Label(i, 1));
    int variant = 0;
    for (auto _ : state) {
        ++variant;
        for (int i = 0; i < kTexts; ++i)
            generators[size_t(i)].Populate(labels[variant & 1][size_t(i)], Settings(font, i));
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_GeneratorMeshes)->Unit(benchmark::kMillisecond);

// The first frame of a screen: every glyph is rendered into a fresh atlas.
void BM_GeneratorMeshesColdAtlas(benchmark::State& state) {
    std::vector<TextGenerator> generators(kTexts);
    for (auto _ : state) {
        state.PauseTiming();
        auto font = LoadFont();
        if (!font) return state.SkipWithError("no font");
        for (auto& g : generators) g.Invalidate();
        state.ResumeTiming();
        for (int i = 0; i < kTexts; ++i) generators[size_t(i)].Populate(Label(i, 0), Settings(font, i));
        font->Atlas().Flush();
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_GeneratorMeshesColdAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
