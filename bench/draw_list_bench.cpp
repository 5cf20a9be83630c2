// Cost of turning a scene into its draw list, where most sprites are parked, hidden or transparent.
#include <benchmark/benchmark.h>
#include <engine/action.h>
#include <engine/draw_list.h>
#include <engine/engine.h>
#include <engine/host.h>
#include <engine/scene.h>
#include <engine/sprite.h>

#include "bench/quiet_host.h"

namespace {

constexpr engine::Size kCanvas{768.0f, 1024.0f};

// N sprites over seven z-orders: one in eight on the canvas and drawn, the rest transparent (most),
// hidden, or parked off the canvas, as a station keeps its tools.
std::unique_ptr<engine::Scene> stationOf(int count, bool pulsing) {
    auto scene = engine::Scene::create();
    for (int i = 0; i < count; ++i) {
        auto sprite = engine::Sprite::create("tool.png");
        // Fixed strides wrapped at the canvas size scatter the sprites identically on each run:
        // sprite 21 lands at (777 % 768, 1113 % 1024) = (9, 89).
        sprite->setPosition({static_cast<float>(i * 37 % 768), static_cast<float>(i * 53 % 1024)});
        sprite->setRotation(static_cast<float>(i % 5) * 10.0f);
        // Remainders 3 to 7 fall to the default, so 800 sprites split into 100 drawn, 100 hidden,
        // 100 parked and 500 transparent.
        switch (i % 8) {
            case 0:
                break;
            case 1:
                sprite->setVisible(false);
                break;
            case 2:
                sprite->setPosition({2000.0f, 2000.0f});
                break;
            default:
                sprite->setOpacity(0);
        }
        // Hidden, parked and transparent sprites pulse too, so their actions add to the frame cost
        // even where nothing is drawn.
        if (pulsing) {
            sprite->runAction(
                engine::repeatForever(engine::sequence(engine::scaleTo(0.5, 0.9f), engine::scaleTo(0.5, 1.0f))));
        }
        // Must come last, since the move leaves the local pointer empty. Drawn sprites are
        // multiples of 8, and 8k % 7 equals k % 7, so they cycle through the seven z-orders.
        scene->addChild(std::move(sprite), i % 7);
    }
    return scene;
}

void BuildDrawListOfStation(benchmark::State& state) {
    QuietHost host;
    engine::Engine engine({host, host, host});
    // The scene is not given to the scene controller and no frame advances, so the iterations walk
    // unchanged nodes.
    const auto scene = stationOf(static_cast<int>(state.range(0)), false);
    engine::DrawList list;
    for (auto _ : state) {
        engine::buildDrawList(*scene, kCanvas, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["commands"] = static_cast<double>(list.size());
    state.SetComplexityN(state.range(0));
}

void AdvanceAndBuildPulsingStation(benchmark::State& state) {
    QuietHost host;
    engine::Engine engine({host, host, host});
    // The controller takes the scene over here, which is why the loop asks for the running scene.
    engine.scenes().runWithScene(stationOf(static_cast<int>(state.range(0)), true));
    engine::DrawList list;
    for (auto _ : state) {
        engine.frame(1.0 / 60.0);
        engine::buildDrawList(*engine.scenes().runningScene(), kCanvas, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetComplexityN(state.range(0));
}

// Sizes grow by a factor of 8, and the reported N lets the library fit the times to a straight
// line.
BENCHMARK(BuildDrawListOfStation)->Arg(100)->Arg(800)->Arg(6400)->Complexity(benchmark::oN);
BENCHMARK(AdvanceAndBuildPulsingStation)->Arg(100)->Arg(800)->Arg(6400)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
