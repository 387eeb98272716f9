// The yardstick of the headless start: a bare SDL2 program that starts SDL
// as the game's headless run does, makes the same off-screen 540 x 960
// software renderer, presents the number of frames it is given, says so on
// stderr and exits. With --hold it then stays up until it is killed, for
// its libraries to be counted. Not a benchmark of its own:
// scripts/bench_table.py times whole runs of it.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
    const bool hold = argc > 2 && std::strcmp(argv[2], "--hold") == 0;
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_sdl_frames: could not start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl_frames: could not make the renderer: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Event e;
    for (long i = 0; i < frames; ++i) {
        while (SDL_PollEvent(&e)) {
        }
        SDL_RenderPresent(renderer);
    }
    std::fprintf(stderr, "Presented %ld frames after %u ms\n", frames, SDL_GetTicks());
    while (hold) SDL_Delay(100);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
