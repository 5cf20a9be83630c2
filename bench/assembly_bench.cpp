// The assembly station: building it, and a frame of stage 2 with and without its 750 piece sprites.
#include <benchmark/benchmark.h>
#include <engine/draw_list.h>

#include "hosts/headless/headless_host.h"
#include "screens/Add_Sauce_4_play_area.h"

namespace {

using Assembly = Add_Sauce_4_play_area;

// Times construction with the pictures already cached: the first screen is made and dropped before
// the loop.
void BuildAssemblyScreen(benchmark::State& state) {
    headless::HeadlessHost host(PK_ASSETS_DIR);
    host.launch();
    Assembly::create();  // fills the texture cache
    for (auto _ : state) {
        auto screen = Assembly::create();
        benchmark::DoNotOptimize(screen.get());
        // The clock stops while the screen is destroyed, so only its creation is measured.
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildAssemblyScreen)->Unit(benchmark::kMicrosecond);

// A frame of the toppings stage (sauce, cheese, panel shown), advanced and turned into draw commands.
void ToppingsFrame(benchmark::State& state) {
    // Argument 1 keeps the pieces and 0 takes them out; the gap between the two results is what
    // the pieces add to a frame.
    const bool withPieces = state.range(0) != 0;
    headless::HeadlessHost host(PK_ASSETS_DIR);
    host.launch();
    host.engine().scenes().replaceScene(Assembly::createScene());
    host.advanceFrames(1);
    Assembly* screen = host.screen<Assembly>();
    // Both taps land on Next: the first goes from sauce to cheese, the second from cheese to
    // toppings.
    for (int tap = 0; tap < 2; ++tap) host.tap(701, 819);
    if (!withPieces) {
        for (assembly::Pieces::PieceFamily* family :
             {&screen->pieces.cheddar_pieces, &screen->pieces.fontina_pieces, &screen->pieces.mozarella_pieces,
              &screen->pieces.buratta_pieces, &screen->pieces.ricotta_pieces, &screen->pieces.artichoke_pieces,
              &screen->pieces.green_pepper_pieces, &screen->pieces.mushroom_pieces, &screen->pieces.onion_pieces,
              &screen->pieces.pineapple_pieces, &screen->pieces.red_onion_pieces, &screen->pieces.red_pepper_pieces,
              &screen->pieces.spinach_pieces, &screen->pieces.tomato_pieces, &screen->pieces.yellow_pepper_pieces}) {
            for (engine::Sprite* piece : *family) piece->removeFromParent();
        }
    }
    // One untimed frame runs after the taps and removals, before measuring starts.
    host.advanceFrames(1);
    engine::DrawList list;
    for (auto _ : state) {
        // Each iteration moves the game on by a sixtieth of a second, so the scene's time advances
        // through the run instead of one frozen frame being repeated.
        host.engine().frame(1.0 / 60.0);
        engine::buildDrawList(*host.engine().scenes().runningScene(), {768, 1024}, list);
        benchmark::DoNotOptimize(list.data());
    }
    // Counts the commands of the last iteration's list.
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(ToppingsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
