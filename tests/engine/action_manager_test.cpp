#include <engine/action.h>
#include <engine/node.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/fake_host.h"

namespace {

using engine::Node;
using enginetest::EngineOnFakeHost;

TEST(ActionManager, SeveralActionsRunOnOneNodeAndFinishedOnesGo) {
    EngineOnFakeHost world;
    Node node;
    node.runAction(engine::moveTo(1, {100, 0}));
    node.runAction(engine::fadeTo(0.5, 0));
    node.runAction(engine::rotateBy(2, 90));
    EXPECT_EQ(node.runningActionCount(), 3u);
    world.seconds(0.5);
    EXPECT_EQ(node.runningActionCount(), 2u);
    world.seconds(0.5);
    EXPECT_EQ(node.position().x, 100.0f);
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_EQ(node.runningActionCount(), 1u);
    node.stopAllActions();
    EXPECT_EQ(world.engine.actions().count(), 0u);
    world.seconds(1);
    EXPECT_NEAR(node.rotation(), 45.0f, 1e-3);
}

TEST(ActionManager, TicksInStartOrder) {
    EngineOnFakeHost world;
    Node a, b;
    std::string order;
    b.runAction(engine::callBack([&] { order += "b"; }));
    a.runAction(engine::callBack([&] { order += "a"; }));
    b.runAction(engine::callBack([&] { order += "B"; }));
    world.frames(1);
    EXPECT_EQ(order, "baB");
}

TEST(ActionManager, StoppingTheRunningSequenceFromItsOwnCallbackIsSafe) {
    EngineOnFakeHost world;
    Node node;
    node.runAction(engine::sequence(engine::delay(0.1), engine::callBack([&] { node.stopAllActions(); }),
                                    engine::moveTo(1, {100, 0})));
    node.runAction(engine::moveTo(1, {0, 100}));
    world.seconds(0.1);
    EXPECT_EQ(node.runningActionCount(), 0u);
    world.seconds(1);
    EXPECT_EQ(node.position().x, 0.0f);
}

TEST(ActionManager, ActionStartedDuringATickMovesFromTheNextFrame) {
    EngineOnFakeHost world;
    Node node;
    node.runAction(engine::callBack([&] { node.runAction(engine::moveTo(6.0 / 60.0, {60, 0})); }));
    world.frames(1);
    EXPECT_EQ(node.position().x, 0.0f);
    world.frames(1);
    EXPECT_NEAR(node.position().x, 10.0f, 1e-3);
}

TEST(ActionManager, NodeDestroyedByAnotherNodesCallbackStopsCleanly) {
    EngineOnFakeHost world;
    Node killer;
    auto victim = std::make_unique<Node>();
    killer.runAction(engine::callBack([&] { victim.reset(); }));
    victim->runAction(engine::moveTo(1, {100, 0}));
    victim->runAction(engine::repeatForever(engine::rotateBy(1, 10)));
    world.frames(2);
    EXPECT_EQ(world.engine.actions().count(), 0u);
}

}  // namespace
