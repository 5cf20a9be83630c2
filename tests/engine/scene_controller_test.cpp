/*
 * Tests how the canvas is fitted to a surface, how the controller reports its window size, and
 * when scenes are swapped and destroyed. The scene tests run on the fake host and use scenes that
 * set a flag in their destructor. A replacement is only a request: the running scene stays until
 * the next frame makes the swap.
 */
#include <engine/action.h>
#include <engine/scene.h>
#include <engine/scene_controller.h>
#include <gtest/gtest.h>

#include "engine/fake_host.h"

namespace {

using engine::Rect;
using engine::Size;
using enginetest::EngineOnFakeHost;

struct FitCase {
    Size surface;
    float scale;
    Rect canvas;
};

// The scale is the smaller of the width and height ratios, so the whole canvas fits. For 1080 x
// 1920 these are 1080 / 768 = 1.40625 and 1920 / 1024 = 1.875; at 1.40625 the canvas is 1440 high
// and (1920 - 1440) / 2 = 240 is left on either side.
const FitCase kFitCases[] = {
    {{768, 1024}, 1.0f, {0, 0, 768, 1024}},
    {{1536, 2048}, 2.0f, {0, 0, 1536, 2048}},
    {{1080, 1920}, 1.40625f, {0, 240, 1080, 1440}},   // bands above and below
    {{1920, 1080}, 1.0546875f, {555, 0, 810, 1080}},  // bands left and right
};

TEST(ShowAllFit, ScalesUniformlyAndCentresTheCanvas) {
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(std::to_string(c.surface.width) + "x" + std::to_string(c.surface.height));
        const engine::Viewport v = engine::showAllFit(c.surface, {768, 1024});
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_FLOAT_EQ(v.canvas.x, c.canvas.x);
        EXPECT_FLOAT_EQ(v.canvas.y, c.canvas.y);
        EXPECT_FLOAT_EQ(v.canvas.width, c.canvas.width);
        EXPECT_FLOAT_EQ(v.canvas.height, c.canvas.height);
    }
}

// The size comes from three sources in turn: zero without a view, the frame size of the view once
// it is set, and the design resolution once that is given.
TEST(SceneController, WinSizeIsTheDesignResolutionOnceSet) {
    engine::SceneController controller;
    EXPECT_FLOAT_EQ(controller.winSize().width, 0.0f);
    auto view = std::make_unique<engine::View>("My Game");
    view->setFrameSize({1080, 1920});
    controller.setView(std::move(view));
    EXPECT_FLOAT_EQ(controller.winSize().width, 1080.0f);
    controller.view()->setDesignResolution({768, 1024});
    EXPECT_FLOAT_EQ(controller.winSize().width, 768.0f);
    EXPECT_FLOAT_EQ(controller.winSize().height, 1024.0f);
}

TEST(SceneController, ContextAttributesAreKeptForTheProcess) {
    engine::ContextAttributes a;
    a.depth = 16;
    engine::View::setContextAttributes(a);
    EXPECT_EQ(engine::View::contextAttributes().depth, 16);
    // The attributes are static, so the defaults are put back for the tests that run after this
    // one in the same process.
    engine::View::setContextAttributes({});
}

// A scene that reports its own destruction.
struct WatchedScene : engine::Scene {
    bool* destroyed;
    explicit WatchedScene(bool* flag) : destroyed(flag) {}
    ~WatchedScene() override { *destroyed = true; }
};

TEST(SceneController, ReplacementWaitsForTheNextFrameAndTheLastRequestWins) {
    EngineOnFakeHost world;
    engine::SceneController& scenes = world.engine.scenes();
    bool firstGone = false, secondGone = false, thirdGone = false;
    scenes.runWithScene(std::make_unique<WatchedScene>(&firstGone));
    auto* first = scenes.runningScene();
    scenes.replaceScene(std::make_unique<WatchedScene>(&secondGone));
    auto third = std::make_unique<WatchedScene>(&thirdGone);
    // Taken before the move, which leaves the unique_ptr null.
    auto* thirdRaw = third.get();
    scenes.replaceScene(std::move(third));
    // Neither request has touched the running scene yet.
    EXPECT_EQ(scenes.runningScene(), first);
    EXPECT_FALSE(firstGone);
    EXPECT_EQ(world.frames(1), 1);
    EXPECT_EQ(scenes.runningScene(), thirdRaw);
    EXPECT_TRUE(firstGone);
    // The second scene was never shown; the later request displaced it and it was destroyed.
    EXPECT_TRUE(secondGone);
    EXPECT_FALSE(thirdGone);
    // The frame that swaps counts as one, and the next, with nothing changed, as none.
    EXPECT_EQ(world.frames(1), 0);
}

struct Counter : engine::Node {
    int ticks = 0;
    void tick(float) { ++ticks; }
};

// The old scene outlives not just the callback but its whole frame, and goes when the next frame
// makes the swap. Its timer and its rotation would run forever, so the zero counts at the end show
// that destroying the scene removed them.
TEST(SceneController, SceneReplacedFromItsOwnCallbackLivesUntilTheCallbackEnds) {
    EngineOnFakeHost world;
    engine::SceneController& scenes = world.engine.scenes();
    bool oldGone = false;
    scenes.runWithScene(std::make_unique<WatchedScene>(&oldGone));
    Counter* counter = scenes.runningScene()->addChild(std::make_unique<Counter>());
    counter->schedule(&Counter::tick, 0.0f);
    counter->runAction(engine::repeatForever(engine::rotateBy(1, 90)));
    bool aliveAfterRequest = false;
    counter->runAction(engine::sequence(engine::delay(0.5), engine::callBack([&] {
                                            scenes.replaceScene(engine::Scene::create());
                                            // Touches a node of the old scene after the request,
                                            // which works only while that scene is still alive.
                                            counter->setName("still here");
                                            aliveAfterRequest = !oldGone;
                                        })));
    world.seconds(0.5);
    EXPECT_TRUE(aliveAfterRequest);
    EXPECT_FALSE(oldGone);
    EXPECT_EQ(world.frames(1), 1);
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(world.engine.actions().count(), 0u);
    EXPECT_EQ(world.engine.scheduler().timerCount(), 0u);
}

TEST(SceneController, EndAsksTheHost) {
    EngineOnFakeHost world;
    world.engine.scenes().end();
    EXPECT_TRUE(world.engine.scenes().endRequested());
    // Comparing the whole call list also shows that the host was asked once and for nothing else.
    EXPECT_EQ(world.host.calls, (std::vector<std::string>{"end"}));
}

}  // namespace
