// What the player's own actions cost: a touch event against the size of the scene, a painting move on the
// assembly station, and rounds of laying pieces as the screen fills with spent sparkles.
#include <benchmark/benchmark.h>
#include <engine/engine.h>
#include <engine/scene.h>
#include <engine/sprite.h>
#include <malloc.h>

#include <chrono>
#include <iterator>
#include <memory>

#include "bench/quiet_host.h"
#include "hosts/headless/headless_host.h"
#include "screens/Add_Sauce_4_play_area.h"
#include "screens/assembly/pieces.h"

namespace {

using Assembly = Add_Sauce_4_play_area;
using engine::TouchPhase;

// A running scene of one screen layer holding `sprites` sprites, and one listener on the layer that
// claims every finger, as the screens have.
struct ListenedScene {
    QuietHost host;
    engine::Engine engine{{host, host, host}};
    ListenedScene(int sprites) {
        auto scene = engine::Scene::create();
        engine::Node* screen = scene->addChild(std::make_unique<engine::Layer>());
        for (int i = 0; i < sprites; ++i) {
            engine::Sprite* s = screen->addChild(engine::Sprite::create("stand-in.png"), i % 7);
            s->setPosition({static_cast<float>((i * 73) % 768), static_cast<float>((i * 131) % 1024)});
        }
        engine::TouchListener listener;
        listener.began = [](const engine::Touch&) { return true; };
        listener.moved = [](const engine::Touch& t) { benchmark::DoNotOptimize(t.location); };
        listener.ended = [](const engine::Touch& t) { benchmark::DoNotOptimize(t.location); };
        engine.touches().add(screen, std::move(listener));
        engine.scenes().runWithScene(std::move(scene));
        engine.frame(1.0 / 60.0);
    }
    // Finger 0's event, straight to the dispatcher, as the frame driver hands it on.
    void touch(TouchPhase phase, engine::Vec2 at) {
        engine.touches().dispatch(engine.scenes().runningScene(), phase, 0, at);
    }
};

// One finger down and up again: two events, each placing the listeners in the scene.
void TouchDownAndUp(benchmark::State& state) {
    ListenedScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.touch(TouchPhase::Began, {300, 400});
        scene.touch(TouchPhase::Ended, {300, 400});
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(TouchDownAndUp)->Arg(100)->Arg(400)->Arg(1600)->Arg(6400);

// A finger held down and moved.
void TouchMove(benchmark::State& state) {
    ListenedScene scene(static_cast<int>(state.range(0)));
    scene.touch(TouchPhase::Began, {300, 400});
    float x = 300;
    for (auto _ : state) {
        x = x < 400 ? x + 1 : 300;
        scene.touch(TouchPhase::Moved, {x, 400});
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TouchMove)->Arg(100)->Arg(400)->Arg(1600)->Arg(6400);

// The assembly station as the game opens it, on the headless host.
struct Station {
    headless::HeadlessHost host{PK_ASSETS_DIR};
    Assembly* screen = nullptr;
    Station() {
        host.launch();
        host.engine().scenes().replaceScene(Assembly::createScene());
        host.advanceFrames(1);
        screen = host.screen<Assembly>();
        host.wait(1);
    }
};

// One move of the finger painting sauce: the touch reaches the screen, the sauce tool follows, a dot of
// radius 30 goes onto the stencil. The finger sweeps the dough row by row, at eighths of a unit.
void PaintingMove(benchmark::State& state) {
    Station station;
    station.host.down(630, 95);  // picks the sauce tool up
    float x = 250, y = 150;
    for (auto _ : state) {
        x += 7.375f;
        if (x > 500) {
            x = 250;
            y = y > 400 ? 150 : y + 11.125f;
        }
        station.host.move(x, y);
    }
    state.SetItemsProcessed(state.iterations());
    // The jump back to the start of a row is a fast stroke: dots fill its way.
    const double dots = static_cast<double>(station.screen->sauce.sauce_stencil->dotCount());
    state.counters["dots_per_move"] = dots / static_cast<double>(state.iterations());
    state.counters["time_per_dot"] =
        benchmark::Counter(dots, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PaintingMove);

// The station at its cheese stage with the cheddar plate taken, ready to lay.
std::unique_ptr<Station> cheeseStation() {
    auto station = std::make_unique<Station>();
    headless::HeadlessHost& host = station->host;
    host.tap(701, 819);  // Next: the cheese stage
    host.wait(0.5);
    host.tap(97, 346);  // the cheddar plate
    host.wait(1);
    host.clearTrace();
    return station;
}

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// 64 rounds of 32 taps on the cheese spots (2048 pieces laid or laid again, each with its sparkle), a
// second of frames after each. Counters: the taps of the fourth and of the last round, their ratio, and
// how much the heap grew from before the first tap to after the last round.
void LayingRounds(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 64;
    double fourth = 0, last = 0, growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto station = cheeseStation();
        headless::HeadlessHost& host = station->host;
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        for (int round = 1; round <= kRounds; ++round) {
            const auto start = Clock::now();
            for (const engine::Vec2& spot : assembly::Pieces::kPieceSpotPoints) host.tap(spot.x, spot.y);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (round == 4) fourth += seconds;
            if (round == kRounds) last += seconds;
            host.wait(1);
            host.clearTrace();
        }
        state.PauseTiming();
        growth += static_cast<double>(heapInUse()) - static_cast<double>(before);
        station.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["round4_ms"] = fourth / runs * 1e3;
    state.counters["round64_ms"] = last / runs * 1e3;
    state.counters["ratio"] = last / fourth;
    state.counters["heap_growth_kB"] = growth / runs / 1024;
}
BENCHMARK(LayingRounds)->Unit(benchmark::kMillisecond)->Iterations(5);

// `state.range(0)` pieces laid on the cheese spots in rounds of 32, a second of frames after each round:
// the taps and the frames between them, which grow with the pieces already laid only as far as the
// pieces themselves are more to keep.
void Lays(benchmark::State& state) {
    const int rounds =
        static_cast<int>(state.range(0)) / static_cast<int>(std::size(assembly::Pieces::kPieceSpotPoints));
    for (auto _ : state) {
        state.PauseTiming();
        auto station = cheeseStation();
        headless::HeadlessHost& host = station->host;
        state.ResumeTiming();
        for (int round = 1; round <= rounds; ++round) {
            for (const engine::Vec2& spot : assembly::Pieces::kPieceSpotPoints) host.tap(spot.x, spot.y);
            host.wait(1);
            host.clearTrace();
        }
        state.PauseTiming();
        station.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Lays)->Arg(256)->Arg(2048)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
