/*
 * Runs actions through the engine's manager, frame by frame on a fake host, and checks when they
 * start, in what order they tick and when they go. Several tests change the set of running actions
 * from inside a callback, while the manager is in the middle of a tick. Each test declares the
 * world before its nodes, so the nodes are destroyed first and the engine is still there when they
 * go.
 */
#include <engine/action.h>
#include <engine/node.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    // The half-second fade has ended and left the list, while the move and the rotation are still
    // running.
    EXPECT_EQ(node.runningActionCount(), 2u);
    world.seconds(0.5);
    EXPECT_EQ(node.position().x, 100.0f);
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_EQ(node.runningActionCount(), 1u);
    node.stopAllActions();
    EXPECT_EQ(world.engine.actions().count(), 0u);
    world.seconds(1);
    // Stopping leaves the node where it was: 1 s of a 90 degree turn over 2 s gives 45, and the
    // extra second after the stop adds nothing.
    EXPECT_NEAR(node.rotation(), 45.0f, 1e-3);
}

TEST(ActionManager, TicksInStartOrder) {
    EngineOnFakeHost world;
    Node a, b;
    std::string order;
    // b starts first although a is declared first, and b's second action comes after a's. The
    // result "baB" thus rules out both declaration order and grouping by node.
    b.runAction(engine::callBack([&] { order += "b"; }));
    a.runAction(engine::callBack([&] { order += "a"; }));
    b.runAction(engine::callBack([&] { order += "B"; }));
    world.frames(1);
    EXPECT_EQ(order, "baB");
}

// Between the ends of its running leaf the manager brings only that leaf forward; every composite
// shape must still give, frame by frame, what stepping the whole action gives.
TEST(ActionManager, FramesMatchSteppingTheWholeAction) {
    using engine::ActionPtr;
    // The table holds factories because each shape is needed twice, once for the manager and once
    // for stepping by hand, and a running action is tied to one node and its own progress.
    const std::pair<const char*, std::function<ActionPtr()>> shapes[] = {
        {"pulse",
         [] { return engine::repeatForever(engine::sequence(engine::scaleTo(0.5, 0.9f), engine::scaleTo(0.5, 1))); }},
        {"float durations",
         [] {
             return engine::sequence(engine::delay(0.7f), engine::moveTo(1.7f, {70, 170}), engine::fadeTo(0.3f, 0));
         }},
        {"nested repeats",
         [] {
             return engine::repeat(
                 engine::sequence(engine::rotateBy(0.25, 90), engine::repeat(engine::moveTo(0.1, {5, 5}), 3)), 4);
         }},
        {"eased sequence",
         [] {
             return engine::easeBackOut(engine::sequence(engine::moveTo(0.4, {40, 0}), engine::scaleTo(0.4, 2)));
         }},
        {"instant steps between leaves",
         [] {
             return engine::repeatForever(
                 engine::sequence(engine::show(), engine::jumpTo(0.35, {10, 0}, 20, 2), engine::delay(0.2)));
         }},
    };
    for (const auto& [what, make] : shapes) {
        SCOPED_TRACE(what);
        EngineOnFakeHost world;
        Node managed, stepped;
        managed.runAction(make());
        ActionPtr byHand = make();
        // This copy never reaches the manager; it is started and stepped directly as the
        // reference.
        byHand->start(&stepped);
        // 200 frames are about 3.3 s. The longest finite shape takes 0.7 + 1.7 + 0.3 = 2.7 s, so
        // the frames after an end are compared too, and the endless ones go round several times.
        for (int frame = 1; frame <= 200; ++frame) {
            world.frames(1);
            byHand->step(1.0 / 60.0);
            EXPECT_NEAR(managed.position().x, stepped.position().x, 1e-3) << "frame " << frame;
            EXPECT_NEAR(managed.position().y, stepped.position().y, 1e-3) << "frame " << frame;
            EXPECT_NEAR(managed.scaleX(), stepped.scaleX(), 1e-5) << "frame " << frame;
            EXPECT_NEAR(managed.rotation(), stepped.rotation(), 1e-3) << "frame " << frame;
            EXPECT_EQ(managed.opacity(), stepped.opacity()) << "frame " << frame;
        }
    }
}

TEST(ActionManager, StoppingTheRunningSequenceFromItsOwnCallbackIsSafe) {
    EngineOnFakeHost world;
    Node node;
    // The callback removes the very sequence that is being stepped, along with the move queued
    // after it. x staying at 0 later shows that the sequence did not go on to its next step.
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
    // The new move gets none of the time of the tick that started it. On the next frame it covers
    // one sixth of its way, 10 of 60.
    EXPECT_EQ(node.position().x, 0.0f);
    world.frames(1);
    EXPECT_NEAR(node.position().x, 10.0f, 1e-3);
}

// A tree that leaves or dies stops the actions of every node in it in one pass, and no others.
TEST(ActionManager, ATreeThatGoesStopsEveryActionInItAndNoOthers) {
    EngineOnFakeHost world;
    Node root;
    Node* sibling = root.addChild(std::make_unique<Node>());
    Node* branch = root.addChild(std::make_unique<Node>());
    // The leaf sits two levels below the branch, so stopping only the branch and its direct
    // children would miss it.
    Node* leaf = branch->addChild(std::make_unique<Node>())->addChild(std::make_unique<Node>());
    for (Node* n : {sibling, branch, leaf}) n->runAction(engine::moveTo(1, {100, 0}));
    leaf->runAction(engine::rotateBy(1, 90));
    branch->removeFromParent();
    // branch and leaf can still be read here because the removed tree lives until a frame has run;
    // neither pointer may be used after that.
    EXPECT_EQ(branch->runningActionCount(), 0u);
    EXPECT_EQ(leaf->runningActionCount(), 0u);
    EXPECT_EQ(sibling->runningActionCount(), 1u);
    world.seconds(0.5);  // the removed branch dies after the first frame
    EXPECT_NEAR(sibling->position().x, 50.0f, 1e-3);

    auto tree = std::make_unique<Node>();
    tree->addChild(std::make_unique<Node>())->runAction(engine::repeatForever(engine::rotateBy(1, 90)));
    tree.reset();
    // The one action left is the sibling's move, halfway through its second. The endless rotation
    // went with its tree.
    EXPECT_EQ(world.engine.actions().count(), 1u);
}

TEST(ActionManager, NodeDestroyedByAnotherNodesCallbackStopsCleanly) {
    EngineOnFakeHost world;
    Node killer;
    auto victim = std::make_unique<Node>();
    // The killer's action starts first and so ticks first, which destroys the victim while its two
    // actions are still waiting in the same tick. The second frame below would expose an entry
    // left behind for the dead node.
    killer.runAction(engine::callBack([&] { victim.reset(); }));
    victim->runAction(engine::moveTo(1, {100, 0}));
    victim->runAction(engine::repeatForever(engine::rotateBy(1, 10)));
    world.frames(2);
    EXPECT_EQ(world.engine.actions().count(), 0u);
}

}  // namespace
