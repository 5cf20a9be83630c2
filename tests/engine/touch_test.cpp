/*
 * Checks how touches travel from the host to listeners hung on scene nodes: who hears a finger, in
 * what order, and when delivery stops. The fixture runs one scene on a fake host, and each test
 * adds listeners, drives fingers through the fake driver and compares the recorded lines with the
 * expected ones. The answer a listener gives at Began decides whether it hears the rest of that
 * finger, so the order of touches in a test matters.
 */
#include <engine/scene.h>
#include <engine/touch.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/fake_host.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using enginetest::EngineOnFakeHost;

// A running scene whose nodes record every touch they get as "NAME PHASE FINGER".
struct TouchTest : ::testing::Test {
    EngineOnFakeHost world;
    engine::Scene* scene = nullptr;
    // Filled together with touches by the same lambda, so got[i] and touches[i] describe the same
    // call.
    std::vector<std::string> got;
    std::vector<engine::Touch> touches;

    void SetUp() override {
        auto s = engine::Scene::create();
        // The raw pointer is taken before the move, which leaves s empty.
        scene = s.get();
        world.engine.scenes().runWithScene(std::move(s));
    }

    // A listener that claims when `claims` says so.
    void listen(engine::Node* node, const std::string& name, std::function<bool(const engine::Touch&)> claims,
                bool swallow = false) {
        engine::TouchListener l;
        // The name is captured by value because the listener outlives this call.
        auto note = [this, name](const char* phase, const engine::Touch& t) {
            got.push_back(name + " " + phase + " " + std::to_string(t.id));
            touches.push_back(t);
        };
        l.began = [note, claims](const engine::Touch& t) {
            // Noted before the claim is decided, so a refused Began still shows in got.
            note("began", t);
            return claims(t);
        };
        l.moved = [note](const engine::Touch& t) { note("moved", t); };
        l.ended = [note](const engine::Touch& t) { note("ended", t); };
        l.cancelled = [note](const engine::Touch& t) { note("cancelled", t); };
        l.swallow = swallow;
        world.engine.touches().add(node, std::move(l));
    }
    static bool always(const engine::Touch&) { return true; }
};

// The listeners are added in the order lower, upper, child, upper child, which differs from the
// expected order, so delivery by order of adding would fail. Z-order counts among siblings only:
// the child's 10 does not lift it over upper, whose 1 beats its parent's 0.
TEST_F(TouchTest, StackedListenersAllGetTheTouchTopmostFirst) {
    engine::Node* lower = scene->addChild(std::make_unique<engine::Layer>(), 0);
    engine::Node* upper = scene->addChild(std::make_unique<engine::Layer>(), 1);
    // Drawn after `lower` but before `upper`: it sits between them.
    engine::Node* lowerChild = lower->addChild(std::make_unique<engine::Node>(), 10);
    // Below its siblings but still drawn after its parent.
    engine::Node* upperChild = upper->addChild(std::make_unique<engine::Node>(), -5);
    listen(lower, "lower", always);
    listen(upper, "upper", always);
    listen(lowerChild, "child", always);
    listen(upperChild, "upper child", always);
    world.driver.touch(TouchPhase::Began, 0, {10, 10});
    world.driver.touch(TouchPhase::Moved, 0, {20, 10});
    world.driver.touch(TouchPhase::Ended, 0, {30, 10});
    const std::vector<std::string> topmostFirst = {"upper child", "upper", "child", "lower"};
    std::vector<std::string> expected;
    for (const char* phase : {" began 0", " moved 0", " ended 0"}) {
        for (const std::string& name : topmostFirst) expected.push_back(name + phase);
    }
    EXPECT_EQ(got, expected);
}

// Finger 0 goes down at y = 800 and both listeners claim it. Finger 1 goes down at y = 100, so top
// hears its Began, refuses it and gets neither its move nor its cancel.
TEST_F(TouchTest, EachFingerGoesOnlyToTheListenersThatClaimedIt) {
    engine::Node* board = scene->addChild(std::make_unique<engine::Layer>(), 0);
    engine::Node* topHalf = scene->addChild(std::make_unique<engine::Layer>(), 1);
    listen(board, "board", always);
    listen(topHalf, "top", [](const engine::Touch& t) { return t.location.y > 512; });
    world.driver.touch(TouchPhase::Began, 0, {100, 800});
    world.driver.touch(TouchPhase::Began, 1, {100, 100});
    world.driver.touch(TouchPhase::Moved, 1, {150, 120});
    world.driver.touch(TouchPhase::Moved, 0, {110, 810});
    world.driver.touch(TouchPhase::Cancelled, 1, {160, 130});
    world.driver.touch(TouchPhase::Ended, 0, {120, 820});
    // A finger that is up again gets nothing more.
    world.driver.touch(TouchPhase::Moved, 1, {170, 140});
    EXPECT_EQ(got, (std::vector<std::string>{"top began 0", "board began 0", "top began 1", "board began 1",
                                             "board moved 1", "top moved 0", "board moved 0", "board cancelled 1",
                                             "top ended 0", "board ended 0"}));
    // The late move of finger 1 records nothing, so the last entry is board's Ended of finger 0,
    // with the move before it as previous location and the Began as start.
    const engine::Touch& lastOfFingerZero = touches.back();
    EXPECT_EQ(lastOfFingerZero.location, (Vec2{120, 820}));
    EXPECT_EQ(lastOfFingerZero.previousLocation, (Vec2{110, 810}));
    EXPECT_EQ(lastOfFingerZero.startLocation, (Vec2{100, 800}));
}

// Swallowing takes effect only with a claim: upper claims finger 0 and hides it from lower, but
// refuses finger 1, which lower then hears.
TEST_F(TouchTest, SwallowingClaimStopsDeliveryBelow) {
    engine::Node* lower = scene->addChild(std::make_unique<engine::Layer>(), 0);
    engine::Node* upper = scene->addChild(std::make_unique<engine::Layer>(), 1);
    listen(lower, "lower", always);
    listen(
        upper, "upper", [](const engine::Touch& t) { return t.id == 0; }, true);
    world.driver.touch(TouchPhase::Began, 0, {1, 1});
    world.driver.touch(TouchPhase::Began, 1, {1, 1});
    world.driver.touch(TouchPhase::Ended, 0, {1, 1});
    EXPECT_EQ(got, (std::vector<std::string>{"upper began 0", "upper began 1", "lower began 1", "upper ended 0"}));
}

TEST_F(TouchTest, OnlyNodesOfTheRunningSceneHearTouches) {
    // Held here to the end of the test but never run, so its listener stays registered on a living
    // node.
    auto elsewhere = engine::Scene::create();
    listen(elsewhere.get(), "elsewhere", always);
    engine::Node* here = scene->addChild(std::make_unique<engine::Layer>());
    listen(here, "here", always);
    world.driver.touch(TouchPhase::Began, 0, {1, 1});
    EXPECT_EQ(got, (std::vector<std::string>{"here began 0"}));
}

// Upper lies on top and is called first, so lower leaves the scene while the same Began is still
// being delivered.
TEST_F(TouchTest, ListenerRemovedByAnEarlierHandlerGetsNothing) {
    engine::Node* lower = scene->addChild(std::make_unique<engine::Layer>(), 0);
    engine::Node* upper = scene->addChild(std::make_unique<engine::Layer>(), 1);
    listen(lower, "lower", always);
    listen(upper, "upper", [lower](const engine::Touch&) {
        lower->removeFromParent();
        return true;
    });
    world.driver.touch(TouchPhase::Began, 0, {1, 1});
    world.driver.touch(TouchPhase::Ended, 0, {1, 1});
    EXPECT_EQ(got, (std::vector<std::string>{"upper began 0", "upper ended 0"}));
}

// The listener would claim any Began, so an empty record means that neither phase reached it.
TEST_F(TouchTest, MoveOrEndWithoutADownIsIgnored) {
    listen(scene->addChild(std::make_unique<engine::Layer>()), "layer", always);
    world.driver.touch(TouchPhase::Moved, 3, {1, 1});
    world.driver.touch(TouchPhase::Ended, 3, {1, 1});
    EXPECT_TRUE(got.empty());
}

}  // namespace
