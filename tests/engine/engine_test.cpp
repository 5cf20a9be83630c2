/*
 * Runs an engine on a fake host and checks the order of work within a frame, the clock, the
 * delivery of touches and the teardown of scenes. Scenes are handed over to the scene director, so
 * the tests keep raw pointers to nodes that the scene owns.
 */
#include <engine/action.h>
#include <engine/engine.h>
#include <engine/scene.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/fake_host.h"

namespace {

using enginetest::EngineOnFakeHost;

struct Recorder : engine::Node, engine::FrameSimulated {
    std::vector<std::string>* order = nullptr;
    void timer(float) { order->push_back("timer"); }
    void simulate(double) override {
        order->push_back("simulate");
        // Unregisters from inside its own callback, so the engine must tolerate its simulated
        // objects changing during a frame.
        engine::Engine::get().unregisterSimulated(this);
    }
};

TEST(Engine, FrameRunsSceneChangeTimersActionsThenSimulation) {
    EngineOnFakeHost world;
    std::vector<std::string> order;
    auto scene = engine::Scene::create();
    Recorder* r = scene->addChild(std::make_unique<Recorder>());
    r->order = &order;
    world.engine.scenes().replaceScene(std::move(scene));
    world.engine.registerSimulated(r);
    r->runAction(engine::callBack([&] { order.push_back("action"); }));
    r->scheduleOnce(&Recorder::timer, 0.0f);
    EXPECT_TRUE(world.engine.frame(1.0 / 60.0));
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "action", "simulate"}));
    // The timer and action run once and simulate() has unregistered itself, so a second frame adds
    // nothing to the three entries.
    world.frames(1);
    EXPECT_EQ(order.size(), 3u);
}

TEST(Engine, AnHourOfFramesKeepsExactTime) {
    EngineOnFakeHost world;
    world.frames(60 * 60 * 60);
    EXPECT_NEAR(world.engine.now(), 3600.0, 1e-9);
    EXPECT_EQ(world.engine.frameCount(), 216000u);
}

TEST(Engine, MixedFrameLengthsAddUp) {
    EngineOnFakeHost world;
    world.engine.frame(0.5);
    // 30 frames of 1/60 s add 0.5, giving 0.5 + 0.5 + 0.25 = 1.25.
    world.frames(30);
    world.engine.frame(0.25);
    EXPECT_NEAR(world.engine.now(), 1.25, 1e-12);
}

TEST(Engine, TouchesReachTheRunningScene) {
    EngineOnFakeHost world;
    world.engine.scenes().runWithScene(engine::Scene::create());
    int began = 0;
    engine::TouchListener l;
    l.began = [&](const engine::Touch&) { return ++began > 0; };
    world.engine.touches().add(world.engine.scenes().runningScene(), l);
    world.driver.touch(engine::TouchPhase::Began, 0, {5, 5});
    EXPECT_EQ(began, 1);
}

TEST(Engine, ShutdownReleasesEveryNode) {
    enginetest::FakeHost host;
    {
        engine::Engine e({host, host, host});
        e.scenes().runWithScene(engine::Scene::create());
        e.scenes().runningScene()->addChild(std::make_unique<engine::Node>())->runAction(engine::delay(5));
        e.scenes().replaceScene(engine::Scene::create());
        // No frame has run since replaceScene, so the old scene, its child and the waiting scene
        // are all alive, and the engine is destroyed with an action still pending.
        EXPECT_EQ(e.liveNodeCount(), 3u);
    }
    EXPECT_EQ(engine::Engine::current(), nullptr);
}

}  // namespace
