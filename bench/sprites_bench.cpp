// World sprites and render textures on the headless software renderer: a
// frame of many sprites, the draw-order sort alone, a camera into a texture
// with read-back, and an off-screen capture of the whole frame.

#include <benchmark/benchmark.h>

#include "engine/app/backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

// A fresh world with a headless 540 x 960 screen, one camera and `count`
// 32-pixel sprites of one texture spread over the view.
class Scene {
public:
    explicit Scene(int count) {
        World::Reset();
        backend_ = Backend::MakeHeadless();
        RunOptions options;
        options.headless = true;
        if (!backend_->Open(options).Ok()) return;
        Backend::SetCurrent(backend_.get());
        GameObject* camGo = GameObject::Create("camera");
        // The sprites lie at z 0, so the camera stands ten units away from them.
        camGo->GetTransform()->SetLocalPosition({0, 0, -10});
        camera = camGo->AddComponent<Camera>();
        camera->orthographicSize = 4.8f;
        // Every byte is 200, alpha included, so the sprites are slightly see-through. All of them
        // share this one texture and one Sprite.
        auto texture = Texture::FromPixels(32, 32, std::vector<uint8_t>(32 * 32 * 4, 200), "bench");
        auto sprite = Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100);
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("sprite");
            // Fills 17 columns and 31 rows at a 0.3 step: sprite 40 has column 6 and row 2, so it
            // sits at (-0.7, -3.9). After 527 sprites the places repeat, so 2048 sprites stack up
            // to four deep.
            go->GetTransform()->SetLocalPosition({-2.5f + float(i % 17) * 0.3f, -4.5f + float(i / 17 % 31) * 0.3f, 0});
            auto* r = go->AddComponent<SpriteRenderer>();
            r->sprite = sprite;
            // Neighbours in creation order get different sorting orders, so the sort has real
            // work, and with only five values it also meets many ties.
            r->sortingOrder = i % 5;
        }
    }
    // The body runs before backend_ is destroyed, so the world and the texture uploads go while
    // the backend still exists, and the current pointer is cleared before it could dangle.
    ~Scene() {
        World::Reset();
        Texture::ReleaseAllUploads();
        Backend::SetCurrent(nullptr);
    }
    Camera* camera = nullptr;

private:
    std::unique_ptr<Backend> backend_;
};

void BM_FrameOfSprites(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    for (auto _ : state) FrameRenderer::Render();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Taken once after the loop, so it describes the last frame and is not a sum over iterations.
    state.counters["draw_calls"] = double(FrameRenderer::LastDrawCalls());
}
BENCHMARK(BM_FrameOfSprites)->Arg(64)->Arg(512)->Arg(2048)->Unit(benchmark::kMicrosecond);

void BM_CollectInDrawOrder(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    // Nothing is drawn here. DoNotOptimize keeps the unused result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(SpriteRenderer::CollectInDrawOrder());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectInDrawOrder)->Arg(512)->Arg(2048)->Unit(benchmark::kMicrosecond);

void BM_CameraIntoTexture(benchmark::State& state) {
    Scene scene(64);
    int side = int(state.range(0));
    // Created before the loop, so the timing leaves out the texture's creation.
    scene.camera->targetTexture = RenderTexture::Create(side, side);
    for (auto _ : state) benchmark::DoNotOptimize(scene.camera->Render());
    // Four bytes a pixel: side 128 gives 65,536 bytes per iteration. The cast comes first so that
    // the product is computed in 64 bits.
    state.SetBytesProcessed(state.iterations() * int64_t(side) * side * 4);
}
BENCHMARK(BM_CameraIntoTexture)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_CaptureScreen(benchmark::State& state) {
    Scene scene(64);
    for (auto _ : state) benchmark::DoNotOptimize(RenderTexture::CaptureScreen());
}
BENCHMARK(BM_CaptureScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
