// The assembly station: building it, and a frame of stage 2 with and without its 750 piece sprites.
#include <benchmark/benchmark.h>
#include <engine/draw_list.h>

#include "hosts/headless/headless_host.h"
#include "screens/Add_Sauce_4_play_area.h"

namespace {

using Assembly = Add_Sauce_4_play_area;

// Times construction alone. The screen built before the loop is discarded at once, so the timed
// builds find their textures already cached.
void BuildAssemblyScreen(benchmark::State& state) {
    headless::HeadlessHost host(PK_ASSETS_DIR);
    host.launch();
    Assembly::create();  // fills the texture cache
    for (auto _ : state) {
        auto screen = Assembly::create();
        benchmark::DoNotOptimize(screen.get());
        // Tearing the screen down happens off the clock; without the pause its cost would be added
        // to construction.
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildAssemblyScreen)->Unit(benchmark::kMicrosecond);

// A frame of the toppings stage (sauce, cheese, panel shown), advanced and turned into draw commands.
void ToppingsFrame(benchmark::State& state) {
    const bool withPieces = state.range(0) != 0;
    headless::HeadlessHost host(PK_ASSETS_DIR);
    host.launch();
    host.engine().scenes().replaceScene(Assembly::createScene());
    host.advanceFrames(1);
    Assembly* screen = host.screen<Assembly>();
    // Two taps on the same spot bring the screen to the toppings stage.
    for (int tap = 0; tap < 2; ++tap) host.tap(701, 819);
    if (!withPieces) {
        for (Assembly::PieceFamily* family :
             {&screen->cheddar_pieces, &screen->fontina_pieces, &screen->mozarella_pieces, &screen->buratta_pieces,
              &screen->ricotta_pieces, &screen->artichoke_pieces, &screen->green_pepper_pieces,
              &screen->mushroom_pieces, &screen->onion_pieces, &screen->pineapple_pieces, &screen->red_onion_pieces,
              &screen->red_pepper_pieces, &screen->spinach_pieces, &screen->tomato_pieces,
              &screen->yellow_pepper_pieces}) {
            // Pieces are numbered from 1, so the bound is inclusive. With 15 families and 750
            // sprites that is 50 removals per family.
            for (int n = 1; n <= Assembly::kPiecesPerFamily; ++n) (*family)[n]->removeFromParent();
        }
    }
    host.advanceFrames(1);
    // Declared outside the loop so its storage can carry over between frames and its final size
    // can be read afterwards.
    engine::DrawList list;
    for (auto _ : state) {
        host.engine().frame(1.0 / 60.0);
        engine::buildDrawList(*host.engine().scenes().runningScene(), {768, 1024}, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["commands"] = static_cast<double>(list.size());
}
// Arg(1) keeps the pieces and Arg(0) removes them; the difference between the two times is what
// the pieces cost.
BENCHMARK(ToppingsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
