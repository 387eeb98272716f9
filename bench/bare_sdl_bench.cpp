// The yardstick of the drawing figures: a bare SDL2 program with no game and
// no toolkit, copying one full-screen picture to a 540 x 960 software screen
// each frame, and the memory such a program holds.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <vector>

#include "peak_rss.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

void BM_BareFullScreenCopy(benchmark::State& state) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    SDL_Texture* picture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight)
                 : nullptr;
    if (!picture) {
        state.SkipWithError(SDL_GetError());
    } else {
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 7);
        SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
        for (auto _ : state) {
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
        state.counters["peak RSS MiB"] = bench::PeakRssMiB();
    }
    if (picture) SDL_DestroyTexture(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (screen) SDL_FreeSurface(screen);
}
BENCHMARK(BM_BareFullScreenCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
