#pragma once
// What the drawing benchmarks share: SDL's software renderer on a canvas-sized surface, and a main that
// starts SDL and SDL_ttf around the benchmarks.

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

// A software renderer on an XRGB8888 surface, as the screenshots use.
struct SoftwareCanvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareCanvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// Runs the benchmarks named on the command line with SDL (started with `sdlFlags`) and SDL_ttf up.
inline int runBenchmarksWithSdl(int argc, char** argv, Uint32 sdlFlags) {
    if (SDL_Init(sdlFlags) != 0) return 1;
    TTF_Init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
