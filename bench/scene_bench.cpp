// Cost of advancing one frame of a scene whose every node runs an endless action.
#include <benchmark/benchmark.h>
#include <engine/action.h>
#include <engine/engine.h>
#include <engine/host.h>
#include <engine/scene.h>

namespace {

class SilentHost : public engine::AssetReader, public engine::AudioDevice, public engine::HostServices {
public:
    bool read(const std::string&, std::vector<std::uint8_t>&, std::string& error) override {
        error = "no files in the benchmark";
        return false;
    }
    void playMusic(const std::string&, bool) override {}
    void setMusicVolume(float) override {}
    void playEffect(const std::string&) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void debugLog(const std::string&) override {}
    void platformLog(const std::string&, const std::string&, const std::string&) override {}
    void error(const std::string&) override {}
    void openURL(const std::string&) override {}
};

void AdvanceSceneOfPulsingNodes(benchmark::State& state) {
    SilentHost host;
    engine::Engine engine({host, host, host});
    auto scene = engine::Scene::create();
    for (int i = 0; i < state.range(0); ++i) {
        auto node = std::make_unique<engine::Node>();
        node->setContentSize({64, 64});
        node->setPosition({static_cast<float>(i % 768), static_cast<float>(i / 768 * 10 % 1024)});
        node->runAction(
            engine::repeatForever(engine::sequence(engine::scaleTo(0.5, 0.9f), engine::scaleTo(0.5, 1.0f))));
        scene->addChild(std::move(node), i % 7);
    }
    engine.scenes().runWithScene(std::move(scene));
    for (auto _ : state) {
        engine.frame(1.0 / 60.0);
        benchmark::DoNotOptimize(engine.scenes().runningScene()->sortedChildren().front()->localTransform());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(AdvanceSceneOfPulsingNodes)->Arg(100)->Arg(800)->Arg(6400)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
