// Costs of building image meshes (paid whenever an image, its rectangle or
// its fill changes, e.g. a progress ring every frame) and of the fill hit
// test the pointer raycast runs.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"

namespace {

using namespace engine;

std::shared_ptr<Sprite> FramedSprite() {
    auto texture = Texture::FromPixels(32, 32, std::vector<uint8_t>(32 * 32 * 4, 255), "bench");
    return Sprite::FromTexture(texture, {4, 4, 4, 4});
}

Image* MakeImage(Vec2 size, Image::Type type) {
    World::Reset();
    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = CreateUIObject("image", canvas);
    RectOf(go)->SetSizeDelta(size);
    auto* image = go->AddComponent<Image>();
    image->SetSprite(FramedSprite());
    image->SetType(type);
    return image;
}

void BM_ImageRebuild(benchmark::State& state, Image::Type type, Vec2 size) {
    Image* image = MakeImage(size, type);
    for (auto _ : state) {
        image->Rebuild();
        benchmark::DoNotOptimize(image->GetMesh().CurrentVertCount());
    }
    state.counters["vertices"] = double(image->GetMesh().CurrentVertCount());
    World::Reset();
}
BENCHMARK_CAPTURE(BM_ImageRebuild, Simple, Image::Type::Simple, Vec2{300, 200});
BENCHMARK_CAPTURE(BM_ImageRebuild, Sliced, Image::Type::Sliced, Vec2{300, 200});
// A full-screen tiled backdrop: about 20 x 40 tiles.
BENCHMARK_CAPTURE(BM_ImageRebuild, TiledScreen, Image::Type::Tiled, Vec2{540, 960});

// A radial progress ring moving every frame.
void BM_RadialFillRebuild(benchmark::State& state) {
    Image* image = MakeImage({200, 200}, Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    float amount = 0;
    for (auto _ : state) {
        amount = amount >= 1 ? 0 : amount + 0.0137f;
        image->SetFillAmount(amount);
        benchmark::DoNotOptimize(image->GetMesh().CurrentVertCount());
    }
    World::Reset();
}
BENCHMARK(BM_RadialFillRebuild);

void BM_RadialFillRaycast(benchmark::State& state) {
    Image* image = MakeImage({200, 200}, Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.63f);
    int i = 0;
    for (auto _ : state) {
        Vec2 p{float(i % 200) - 100, float((i * 7) % 200) - 100};
        benchmark::DoNotOptimize(image->IsRaycastLocationValid(p));
        ++i;
    }
    World::Reset();
}
BENCHMARK(BM_RadialFillRaycast);

}  // namespace
