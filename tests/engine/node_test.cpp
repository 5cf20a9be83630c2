/*
 * Checks the node tree: the geometry of a node, the order of its children and what happens when
 * nodes are removed or destroyed. The geometry tests need no engine; those on lifetime build one
 * on a fake host and run it for a stretch of time. Destroying a node directly takes effect at
 * once, along with its children, actions, timers and listeners. Removing it from its parent only
 * detaches it, and it stays alive until the frame is over, which is why some checks come before
 * the engine runs and others after.
 */
#include <engine/action.h>
#include <engine/node.h>
#include <engine/scene.h>
#include <gtest/gtest.h>

#include "engine/fake_host.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using enginetest::box;
using enginetest::EngineOnFakeHost;

// `expected` holds the lower-left corner, then width and height, with y pointing up.
struct BoxCase {
    const char* what;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

// A 100 x 50 node at (200, 300).
const BoxCase kBoxCases[] = {
    {"centred", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
    {"lower-left anchor", {0, 0}, 1, 1, 0, {200, 300, 100, 50}},
    {"upper-right anchor, doubled", {1, 1}, 2, 2, 0, {0, 200, 200, 100}},
    {"stretched unevenly", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
    {"mirrored", {0.5f, 0.5f}, -1, 1, 0, {150, 275, 100, 50}},
    {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {175, 250, 50, 100}},
    {"quarter turn about the lower-left corner", {0, 0}, 1, 1, 90, {200, 200, 50, 100}},
    {"eighth turn of a square", {0.5f, 0.5f}, 0.5f, 1, 45, {164.645f, 264.645f, 70.711f, 70.711f}},
};

// The box is the upright rectangle around the transformed corners. Doubled about its upper-right
// corner, the node measures 200 x 100 and reaches from (200, 300) back to (0, 200). A quarter turn
// about the lower-left corner swings the 100-long side down, giving x from 200 to 250 and y from
// 200 to 300.
TEST(Node, BoundingBoxFollowsAnchorScaleAndRotation) {
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.what);
        auto node = box(100, 50);
        node->setPosition({200, 300});
        node->setAnchor(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        // Width and height stay positive even for the mirrored case, where the scale is -1. For
        // the eighth turn, a 50 x 50 square has a diagonal of 70.711, so its box starts 35.355 to
        // the left of and below the position.
        const Rect r = node->boundingBox();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3);
    }
}

TEST(Node, PositiveRotationTurnsClockwiseOnScreen) {
    auto node = box(100, 0);
    node->setAnchor({0, 0});
    node->setPosition({10, 10});
    node->setRotation(90);
    // The right-pointing edge now points down (y is up).
    const Vec2 tip = node->localTransform().apply({100, 0});
    EXPECT_NEAR(tip.x, 10.0f, 1e-4);
    EXPECT_NEAR(tip.y, -90.0f, 1e-4);
}

// The transform is read after nearly each setter so that a cached one exists for the next setter
// to invalidate. tx is the position less anchor * scale * width: 100 - 0.5 * 10 = 95, then 100 -
// 0.5 * 2 * 10 = 90 once doubled.
TEST(Node, CachedTransformFollowsEveryChange) {
    auto node = box(10, 10);
    EXPECT_FLOAT_EQ(node->localTransform().tx, -5.0f);
    node->setPosition({100, 0});
    EXPECT_FLOAT_EQ(node->localTransform().tx, 95.0f);
    node->setScale(2);
    EXPECT_FLOAT_EQ(node->localTransform().tx, 90.0f);
    node->setAnchor({0, 0});
    EXPECT_FLOAT_EQ(node->localTransform().tx, 100.0f);
    node->setContentSize({0, 0});
    node->setRotation(180);
    // `a` is the scale times the cosine of the angle: 2 * cos 180° = -2.
    EXPECT_NEAR(node->localTransform().a, -2.0f, 1e-5);
}

TEST(Node, WorldTransformComposesParents) {
    auto parent = box(0, 0);
    parent->setAnchor({0, 0});
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* child = parent->addChild(box(0, 0));
    child->setPosition({10, 10});
    // The child moves (1, 0) to (11, 10); the parent doubles that to (22, 20) and adds (100, 100).
    // Applying the parent first would give another result.
    const Vec2 p = child->worldTransform().apply({1, 0});
    EXPECT_FLOAT_EQ(p.x, 122.0f);
    EXPECT_FLOAT_EQ(p.y, 120.0f);
}

TEST(Node, ChildrenSortByZThenOrderOfAddition) {
    auto parent = box(0, 0);
    Node* a = parent->addChild(box(0, 0), 1);
    Node* b = parent->addChild(box(0, 0), 0);
    Node* c = parent->addChild(box(0, 0), 1);
    Node* d = parent->addChild(box(0, 0), 0);
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{b, d, a, c}));
    // Changing z after the order has been read must make the parent sort again.
    a->setZOrder(-1);
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{a, b, d, c}));
    // Re-setting the same z keeps the original place among equals.
    b->setZOrder(0);
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{a, b, d, c}));
    EXPECT_EQ(a->parent(), parent.get());
}

TEST(Node, RemovingChildrenInAnyOrderLeavesTheRestInDrawingOrder) {
    EngineOnFakeHost world;
    auto parent = box(0, 0);
    std::vector<Node*> kids;
    // Even children get z 0 and odd ones z 1.
    for (int i = 0; i < 6; ++i) kids.push_back(parent->addChild(box(0, 0), i % 2));
    // The middle, the first and the last added: each leaves a gap that another child fills.
    kids[2]->removeFromParent();
    kids[0]->removeFromParent();
    kids[5]->removeFromParent();
    Node* late = parent->addChild(box(0, 0), 0);
    kids[3]->removeFromParent();
    // Child 4 comes before `late`, since both have z 0 and it was added earlier; child 1 is last
    // with z 1. Filling the gaps must not disturb this order.
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{kids[4], late, kids[1]}));
    // The removed nodes can still be read because no frame has run since. This check has to stay
    // above the call that runs the engine.
    for (Node* gone : {kids[0], kids[2], kids[3], kids[5]}) EXPECT_EQ(gone->parent(), nullptr);
    world.seconds(0.1);
}

TEST(Node, LiveCountFollowsCreationAndDestruction) {
    EngineOnFakeHost world;
    const std::size_t before = world.engine.liveNodeCount();
    {
        auto parent = box(0, 0);
        parent->addChild(box(0, 0));
        // One for the parent and one for the child; leaving the block destroys the parent, which
        // takes the child with it.
        EXPECT_EQ(world.engine.liveNodeCount(), before + 2);
    }
    EXPECT_EQ(world.engine.liveNodeCount(), before);
}

struct Ticker : Node {
    int ticks = 0;
    void tick(float) { ++ticks; }
};

TEST(Node, DestroyedNodeTakesItsActionsTimersAndListenersAlong) {
    EngineOnFakeHost world;
    auto node = std::make_unique<Ticker>();
    node->runAction(engine::moveTo(5, {100, 100}));
    node->schedule(&Ticker::tick, 0.1f);
    // An empty listener is enough, as only its registration is counted.
    world.engine.touches().add(node.get(), {});
    // The counts below must drop at once, with no frame in between. The second of running
    // afterwards would reach a leftover entry that still pointed to the node.
    node.reset();
    EXPECT_EQ(world.engine.actions().count(), 0u);
    EXPECT_EQ(world.engine.scheduler().timerCount(), 0u);
    EXPECT_EQ(world.engine.touches().listenerCount(), 0u);
    world.seconds(1);
}

TEST(Node, NodeRemovingItselfInItsOwnCallbackDiesAfterTheFrame) {
    EngineOnFakeHost world;
    auto scene = engine::Scene::create();
    Node* doomed = scene->addChild(box(10, 10));
    Ticker* ticker = scene->addChild(std::make_unique<Ticker>());
    // An interval of 0 ticks on each frame, so the ticker counts frames.
    ticker->schedule(&Ticker::tick, 0.0f);
    world.engine.scenes().runWithScene(std::move(scene));
    const std::size_t live = world.engine.liveNodeCount();
    bool stillThereAfterRemoval = false;
    doomed->runAction(engine::sequence(engine::delay(0.5), engine::callBack([&] {
                                           doomed->removeFromParent();
                                           // Safe to touch the node for the rest of the callback.
                                           doomed->setName("gone");
                                           // Recorded in a flag because the count has to be taken
                                           // inside the callback; by the time seconds() returns,
                                           // the node is gone.
                                           stillThereAfterRemoval = world.engine.liveNodeCount() == live;
                                       }),
                                       engine::moveTo(1, {0, 0})));
    world.seconds(0.5);
    EXPECT_TRUE(stillThereAfterRemoval);
    EXPECT_EQ(world.engine.liveNodeCount(), live - 1);
    // The move queued after the callback must go with its node and not run on.
    EXPECT_EQ(world.engine.actions().count(), 0u);
    EXPECT_EQ(world.engine.scenes().runningScene()->childCount(), 1u);
    world.seconds(0.5);
    // Two halves of a second at 60 frames each second. The sibling must not lose a tick in the
    // frame where `doomed` was removed.
    EXPECT_EQ(ticker->ticks, 60);
}

}  // namespace
