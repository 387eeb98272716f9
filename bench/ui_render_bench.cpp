// Building and drawing 2,000 UI graphics headless, against a plain
// SDL_RenderGeometry of the same triangles with no toolkit around it.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/app/backend.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"

namespace {

// Laid out below as 40 columns by 50 rows.
constexpr int kGraphics = 2000;

// The backend is made by the member initialiser, before the constructor body opens it and sets it
// as current. It must outlive everything drawn with it, so the destructor body empties the world
// and releases the uploads first; the member itself is destroyed after that.
struct Screen {
    std::unique_ptr<engine::Backend> backend = engine::Backend::MakeHeadless();
    Screen() {
        engine::RunOptions options;
        options.headless = true;
        options.width = 1080;
        options.height = 1920;
        (void)backend->Open(options);
        engine::Backend::SetCurrent(backend.get());
    }
    ~Screen() {
        engine::World::Reset();
        engine::Texture::ReleaseAllUploads();
        engine::Backend::SetCurrent(nullptr);
    }
};

std::shared_ptr<engine::Sprite> TileSprite() {
    std::vector<uint8_t> px(16 * 16 * 4, 200);
    return engine::Sprite::FromTexture(engine::Texture::FromPixels(16, 16, std::move(px), "tile"));
}

// Runs the timed loop as well as the set-up, so both drawing benchmarks measure the same scene and
// differ only in whether the colours change each frame.
void BuildGrid(bool dirtyEachFrame, benchmark::State& state) {
    Screen screen;
    engine::World::Reset();
    auto* root = engine::CreateUIObject("canvas");
    root->AddComponent<engine::Canvas>();
    // Equal to the screen size set in Screen, so layout units and pixels match.
    root->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    auto sprite = TileSprite();
    std::vector<engine::Image*> images;
    for (int i = 0; i < kGraphics; ++i) {
        auto* go = engine::CreateUIObject("cell", root);
        auto* rt = engine::RectOf(go);
        rt->SetSizeDelta({20, 20});
        // Image 41 has column 1 and row 1, so it goes to (-475, -864). The 25 by 36 pitch is wider
        // than the 20-unit cells, so none overlap.
        rt->SetAnchoredPosition({-500.f + (i % 40) * 25.f, -900.f + (i / 40) * 36.f});
        auto* img = go->AddComponent<engine::Image>();
        img->SetSprite(sprite);
        images.push_back(img);
    }
    // An untimed first frame takes the initial building of the meshes out of the measurement.
    engine::FrameRenderer::Render();
    int frame = 0;
    for (auto _ : state) {
        // Blue alternates between 0.9 on even frames and 1 on odd ones, so each colour differs
        // from the one set the frame before; setting an equal colour might leave nothing to
        // rebuild.
        if (dirtyEachFrame)
            for (auto* img : images) img->SetColor(engine::Color(1, 1, (frame % 2) ? 1.f : 0.9f));
        engine::FrameRenderer::Render();
        // SDL may queue draw commands, so the flush makes them run inside the timed iteration.
        SDL_RenderFlush(screen.backend->Renderer());
        ++frame;
    }
    state.counters["draw_calls"] = double(engine::FrameRenderer::LastDrawCalls());
}

void BM_Draw2000Graphics(benchmark::State& state) { BuildGrid(false, state); }
BENCHMARK(BM_Draw2000Graphics)->Unit(benchmark::kMicrosecond);

void BM_RebuildAndDraw2000Graphics(benchmark::State& state) { BuildGrid(true, state); }
BENCHMARK(BM_RebuildAndDraw2000Graphics)->Unit(benchmark::kMicrosecond);

// A sliced image's mesh brought up to date after its colour changed (a
// fade step), without drawing: the time per graphic.
void BM_RecolourOneSlicedImage(benchmark::State& state) {
    Screen screen;
    engine::World::Reset();
    auto* root = engine::CreateUIObject("canvas");
    root->AddComponent<engine::Canvas>();
    auto* go = engine::CreateUIObject("cell", root);
    engine::RectOf(go)->SetSizeDelta({60, 60});
    auto* img = go->AddComponent<engine::Image>();
    // Borders of 4 on a 16-pixel tile leave an 8-pixel middle to stretch over the 60-unit cell.
    img->SetSprite(engine::Sprite::FromTexture(TileSprite()->texture, {4, 4, 4, 4}));
    img->SetType(engine::Image::Type::Sliced);
    (void)img->GetMesh();
    int step = 0;
    for (auto _ : state) {
        // The step is raised first, so alpha goes 1, 0.5, 1 and so on. The GetMesh before the loop
        // has already paid for the first build.
        img->SetColor(engine::Color(1, 1, 1, (++step % 2) ? 1.f : 0.5f));
        benchmark::DoNotOptimize(img->GetMesh().Vertices().data());
    }
}
BENCHMARK(BM_RecolourOneSlicedImage)->Unit(benchmark::kNanosecond);

// The same 4,000 triangles straight into SDL_RenderGeometry.
void BM_PlainRenderGeometry2000Quads(benchmark::State& state) {
    Screen screen;
    auto texture = engine::Texture::FromPixels(16, 16, std::vector<uint8_t>(16 * 16 * 4, 200), "tile");
    SDL_Renderer* r = screen.backend->Renderer();
    // Uploaded ahead of the loop, so only clearing and drawing are timed.
    SDL_Texture* t = texture->Upload(r);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    for (int i = 0; i < kGraphics; ++i) {
        // The same 25 by 36 pitch as the UI grid, but in pixels from the top left corner; the last
        // quad starts at (1015, 1824), still on the screen.
        float x = 40.f + (i % 40) * 25.f, y = 60.f + (i / 40) * 36.f;
        int b = int(v.size());
        SDL_Color c{255, 255, 255, 255};
        v.push_back({{x, y}, c, {0, 0}});
        v.push_back({{x, y + 20}, c, {0, 1}});
        v.push_back({{x + 20, y + 20}, c, {1, 1}});
        v.push_back({{x + 20, y}, c, {1, 0}});
        // Two triangles share the quad's four vertices. The second quad has b = 4 and adds 4, 5,
        // 6, 6, 7, 4; in all there are 8,000 vertices and 12,000 indices.
        for (int k : {0, 1, 2, 2, 3, 0}) idx.push_back(b + k);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, t, v.data(), int(v.size()), idx.data(), int(idx.size()));
        SDL_RenderFlush(r);
    }
}
BENCHMARK(BM_PlainRenderGeometry2000Quads)->Unit(benchmark::kMicrosecond);

}  // namespace
