// Cost of one frame of a scene whose every sprite runs an endless action.
#include <benchmark/benchmark.h>
#include <engine/action.h>
#include <engine/draw_list.h>
#include <engine/engine.h>
#include <engine/host.h>
#include <engine/scene.h>
#include <engine/sprite.h>

#include "bench/quiet_host.h"

namespace {

// N sprites spread over the canvas on seven z-orders, each pulsing like the menu buttons.
std::unique_ptr<engine::Scene> pulsingScene(std::int64_t sprites) {
    auto scene = engine::Scene::create();
    for (std::int64_t i = 0; i < sprites; ++i) {
        auto sprite = engine::Sprite::create("pulse.png");
        sprite->setPosition({static_cast<float>(i * 37 % 768), static_cast<float>(i * 53 % 1024)});
        sprite->runAction(
            engine::repeatForever(engine::sequence(engine::scaleTo(0.5, 0.9f), engine::scaleTo(0.5, 1.0f))));
        scene->addChild(std::move(sprite), static_cast<int>(i % 7));
    }
    return scene;
}

// One frame of game time: timers, actions and particles.
void AdvanceFrame(benchmark::State& state) {
    QuietHost host;
    engine::Engine engine({host, host, host});
    engine.scenes().runWithScene(pulsingScene(state.range(0)));
    for (auto _ : state) engine.frame(1.0 / 60.0);
    state.SetComplexityN(state.range(0));
}

// One frame as a host runs it: advance, then build the draw list.
void AdvanceAndBuildDrawList(benchmark::State& state) {
    QuietHost host;
    engine::Engine engine({host, host, host});
    engine.scenes().runWithScene(pulsingScene(state.range(0)));
    engine::DrawList list;
    for (auto _ : state) {
        engine.frame(1.0 / 60.0);
        engine::buildDrawList(*engine.scenes().runningScene(), {768, 1024}, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetComplexityN(state.range(0));
}

// Destroying such a scene, as a scene change does: every sprite's action goes with it.
void TearDownScene(benchmark::State& state) {
    QuietHost host;
    engine::Engine engine({host, host, host});
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = pulsingScene(state.range(0));
        state.ResumeTiming();
        scene.reset();
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(AdvanceFrame)->Arg(100)->Arg(800)->Arg(6400)->Complexity(benchmark::oN);
BENCHMARK(AdvanceAndBuildDrawList)->Arg(100)->Arg(800)->Arg(6400)->Complexity(benchmark::oN);
BENCHMARK(TearDownScene)->Arg(100)->Arg(800)->Arg(6400)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
