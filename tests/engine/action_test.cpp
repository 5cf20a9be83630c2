/*
 * Checks the values actions give at chosen times, mostly by starting them on a node and stepping
 * them by hand without the manager. A table pairs each kind of action with a way to prepare the
 * node, a property to read and the expected samples. The tests after it cover what a table of
 * values can't show: exact end values, rounding of durations, steps that take no time, endless
 * repeats and image changes. An action must be started before it is stepped, and step() takes the
 * time passed since the last call, not the total.
 */
#include <engine/action.h>
#include <engine/node.h>
#include <engine/sprite.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/fake_host.h"

namespace {

using engine::Node;
using engine::Vec2;
using enginetest::EngineOnFakeHost;

// Works out the expected curve apart from the engine's own function. At t = 0.5, u is -0.5 and the
// result is 0.25 * 0.35079 + 1 = 1.0877, past the target before it settles at 1.
double backOutAt(double t) {
    const double s = 1.70158;
    const double u = t - 1.0;
    return u * u * ((s + 1.0) * u + s) + 1.0;
}

// Two halves that meet at 0.5 when t = 0.5. The first dips below 0 and the second mirrors it above
// 1: t = 0.25 gives about -0.0997 and t = 0.75 about 1.0997.
double backInOutAt(double t) {
    const double s = 1.70158 * 1.525;
    const double u = t * 2.0;
    if (u < 1.0) return 0.5 * u * u * ((s + 1.0) * u - s);
    const double v = u - 2.0;
    return 0.5 * (v * v * ((s + 1.0) * v + s) + 2.0);
}

// The time is counted from the start of the action, and the samples of one case must be in
// ascending order because the test steps by their differences.
struct Sample {
    double time;
    double value;
};

struct ActionCase {
    const char* what;
    std::function<engine::ActionPtr()> make;
    std::function<void(Node&)> prepare;
    std::function<double(const Node&)> read;
    std::vector<Sample> samples;
};

double x(const Node& n) {
    return n.position().x;
}
double y(const Node& n) {
    return n.position().y;
}
// Stands in where a case needs no preparation, since calling an empty std::function would throw.
void untouched(Node&) {}

// Each jump is a parabola that peaks at height in its middle and is 0 at both ends. With two jumps
// of height 50, t = 0.125 is a quarter into the first: 50 * 4 * 0.25 * 0.75 = 37.5.
double jumpLift(double t, double height, int jumps) {
    const double frac = std::fmod(t * jumps, 1.0);
    return height * 4.0 * frac * (1.0 - frac);
}

const ActionCase kActionCases[] = {
    {"move-to x",
     [] {
         return engine::moveTo(2, {100, -40});
     },
     untouched,
     x,
     {{0.5, 25}, {1.5, 75}, {2, 100}}},
    {"move-to y from a start read at start",
     [] {
         return engine::moveTo(2, {100, -40});
     },
     [](Node& n) {
         n.setPosition({0, 40});
     },
     y,
     {{1, 0}, {2, -40}}},
    {"jump-to arcs",
     [] {
         return engine::jumpTo(1, {100, 0}, 50, 2);
     },
     untouched,
     y,
     {{0.125, jumpLift(0.125, 50, 2)}, {0.25, 50}, {0.5, 0}, {0.625, jumpLift(0.625, 50, 2)}, {1, 0}}},
    {"jump-to lands on its target",
     [] {
         return engine::jumpTo(0.9, {33, 44}, 80, 3);
     },
     untouched,
     x,
     {{0.45, 16.5}, {0.9, 33}}},
    {"scale-to, x",
     [] { return engine::scaleTo(1, 3); },
     untouched,
     [](const Node& n) { return n.scaleX(); },
     {{0.5, 2}, {1, 3}}},
    {"scale-to, y from its own start",
     [] { return engine::scaleTo(1, 3); },
     [](Node& n) { n.setScaleY(2); },
     [](const Node& n) { return n.scaleY(); },
     {{0.5, 2.5}, {1, 3}}},
    {"rotate-to across zero",
     [] { return engine::rotateTo(1, 10); },
     [](Node& n) { n.setRotation(350); },
     [](const Node& n) { return n.rotation(); },
     {{0.5, 360}, {1, 10}}},
    {"rotate-to across the half turn",
     [] { return engine::rotateTo(1, -170); },
     [](Node& n) { n.setRotation(170); },
     [](const Node& n) { return n.rotation(); },
     {{0.5, 180}, {1, -170}}},
    {"rotate-by two turns",
     [] { return engine::rotateBy(1, 720); },
     untouched,
     [](const Node& n) { return n.rotation(); },
     {{0.25, 180}, {1, 720}}},
    {"fade-to",
     [] { return engine::fadeTo(1, 0); },
     untouched,
     [](const Node& n) { return n.opacity(); },
     {{0.5, 128}, {0.75, 64}, {1, 0}}},
    {"ease back out overshoots then settles",
     [] {
         return engine::easeBackOut(engine::moveTo(1, {100, 0}));
     },
     untouched,
     x,
     {{0.25, 100 * backOutAt(0.25)}, {0.5, 100 * backOutAt(0.5)}, {0.9, 100 * backOutAt(0.9)}, {1, 100}}},
    {"ease back in-out pulls back at both ends",
     [] {
         return engine::easeBackInOut(engine::moveTo(1, {100, 0}));
     },
     untouched,
     x,
     {{0.1, 100 * backInOutAt(0.1)}, {0.5, 50}, {0.8, 100 * backInOutAt(0.8)}, {1, 100}}},
    {"sequence spills time into the next action",
     [] {
         return engine::sequence(engine::moveTo(0.5, {100, 0}), engine::moveTo(0.5, {100, 100}));
     },
     untouched,
     y,
     {{0.75, 50}, {1, 100}}},
    {"repeat recomputes targets each time",
     [] { return engine::repeat(engine::rotateBy(1, 90), 3); },
     untouched,
     [](const Node& n) { return n.rotation(); },
     {{1.5, 135}, {3, 270}, {4, 270}}},
    {"repeat forever keeps going",
     [] { return engine::repeatForever(engine::rotateBy(1, 90)); },
     untouched,
     [](const Node& n) { return n.rotation(); },
     {{10.25, 922.5}}},
};

TEST(Action, ValuesAtSampleTimesMatchTheirFormulas) {
    for (const ActionCase& c : kActionCases) {
        SCOPED_TRACE(c.what);
        Node node;
        // Preparation comes before start(), which is when the action reads the values it moves
        // from.
        c.prepare(node);
        engine::ActionPtr action = c.make();
        action->start(&node);
        double now = 0.0;
        for (const Sample& s : c.samples) {
            // Samples at 0.5, 1.5 and 2 become steps of 0.5, 1 and 0.5. A single step may cross
            // from one action into the next: in the sequence case, 0.75 s ends the first move and
            // leaves 0.25 s for the second, so y is 50.
            action->step(s.time - now);
            now = s.time;
            EXPECT_NEAR(c.read(node), s.value, 1e-3) << "at " << s.time << " s";
        }
    }
}

TEST(Action, EndValuesAreExact) {
    Node node;
    node.setPosition({0.1f, 0.2f});
    auto move = engine::moveTo(0.3, {1.0f / 3.0f, 2.0f / 3.0f});
    move->start(&node);
    // Eighteen steps of 1/60 add up to 0.3 only within rounding, and the move must still be done
    // on the last of them.
    for (int i = 0; i < 18; ++i) move->step(1.0 / 60.0);
    EXPECT_TRUE(move->isDone());
    // An exact comparison: the end has to be the target itself, as a sum of start and difference
    // could be off in the last bit.
    EXPECT_EQ(node.position(), (Vec2{1.0f / 3.0f, 2.0f / 3.0f}));
}

TEST(Action, FloatDurationEndsOnTheFrameItIsDue) {
    Node node;
    // As doubles, 0.7f is slightly under 0.7 and 1.7f slightly over 1.7, so together they exceed
    // 2.4 by about 4e-8. The 42 + 102 frames add up to 2.4 s, and the sequence must count as done
    // despite that shortfall.
    auto move = engine::sequence(engine::moveTo(0.7f, {70, 0}), engine::moveTo(1.7f, {70, 170}));
    move->start(&node);
    for (int i = 0; i < 42; ++i) move->step(1.0 / 60.0);
    EXPECT_EQ(node.position().x, 70.0f);
    EXPECT_NEAR(node.position().y, 0.0f, 1e-3);
    for (int i = 0; i < 102; ++i) move->step(1.0 / 60.0);
    EXPECT_TRUE(move->isDone());
}

TEST(Action, BackCurvesHaveTheStandardShape) {
    // Near and not exact, because (s + 1) * -1 + s need not round to precisely -1.
    EXPECT_NEAR(engine::backOut(0.0), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(engine::backOut(1.0), 1.0);
    EXPECT_NEAR(engine::backOut(0.5), 1.0876975, 1e-6);
    EXPECT_DOUBLE_EQ(engine::backInOut(0.0), 0.0);
    EXPECT_DOUBLE_EQ(engine::backInOut(0.5), 0.5);
    EXPECT_DOUBLE_EQ(engine::backInOut(1.0), 1.0);
    EXPECT_NEAR(engine::backInOut(0.25), -0.0996818, 1e-6);
    EXPECT_NEAR(engine::backInOut(0.75), 1.0996818, 1e-6);
}

TEST(Action, InstantStepsOfASequenceHappenAtTheirTime) {
    Node node;
    node.setVisible(false);
    std::vector<double> calls;
    double now = 0.0;
    auto seq = engine::sequence(engine::delay(0.5), engine::show(), engine::callBack([&] { calls.push_back(now); }),
                                engine::delay(0.5), engine::callBack([&] { calls.push_back(now); }));
    seq->start(&node);
    for (int i = 1; i <= 4; ++i) {
        // The clock is set before the step because the callbacks record it while the step runs.
        now = 0.25 * i;
        seq->step(0.25);
        if (i == 1) {
            EXPECT_FALSE(node.visible());
        }
    }
    EXPECT_TRUE(node.visible());
    // The second 0.25 s step completes the first delay and runs both show() and the callback
    // within it, so the time recorded is 0.5 and not the 0.75 of the following step.
    EXPECT_EQ(calls, (std::vector<double>{0.5, 1.0}));
    EXPECT_TRUE(seq->isDone());
}

TEST(Action, InstantOnlyCompositesCompleteInOneStep) {
    Node node;
    int calls = 0;
    auto seq = engine::sequence(engine::callBack([&] { ++calls; }), engine::show(),
                                engine::repeat(engine::callBack([&] { ++calls; }), 3));
    seq->start(&node);
    EXPECT_TRUE(seq->step(1.0 / 60.0));
    // One call from the first callback and three from the repeat, all within a single step because
    // none of them uses up time.
    EXPECT_EQ(calls, 4);
}

TEST(Action, EndlessRepeatOfAnInstantActionRunsOncePerStep) {
    Node node;
    int calls = 0;
    auto forever = engine::repeatForever(engine::callBack([&] { ++calls; }));
    forever->start(&node);
    // The repeated action takes no time, so going round until the step's time is spent would never
    // finish. One round per step is the rule.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(forever->step(1.0 / 60.0));
    EXPECT_EQ(calls, 5);
}

TEST(Action, EndlessRepeatInsideASequenceNeverLetsItEnd) {
    Node node;
    auto seq = engine::sequence(engine::delay(0.1), engine::repeatForever(engine::rotateBy(1, 10)));
    seq->start(&node);
    // The delay takes 0.1 s of this one long step and the other 5 s reach the rotation, at 10
    // degrees each. The step still reports that the sequence is not done.
    EXPECT_FALSE(seq->step(5.1));
    EXPECT_NEAR(node.rotation(), 50.0f, 1e-3);
}

TEST(Action, TargetsAreReadWhenTheActionStarts) {
    EngineOnFakeHost world;
    Node node;
    node.runAction(engine::sequence(engine::delay(1), engine::moveTo(1, {100, 0})));
    world.seconds(0.5);
    // This falls within the delay, before the move has started. The move then goes from 50 to 100
    // and is halfway at 1.5 s, hence 75; a start read on creation would give 50.
    node.setPosition({50, 0});
    world.seconds(1);
    EXPECT_NEAR(node.position().x, 75.0f, 1e-3);
}

TEST(Action, FrameAnimationFlipsTheSpritesImageFrameByFrame) {
    EngineOnFakeHost world;
    auto sprite = engine::Sprite::create("eyes_open.png");
    // One pass takes 0.2 s and two take 0.4 s. The samples fall in the middle of the frames, apart
    // from the last, which checks that the final image stays once the action is done.
    engine::ActionPtr blink = engine::repeat(engine::frameAnimation({"eyes_shut.png", "eyes_open.png"}, 0.1), 2);
    blink->start(sprite.get());
    const std::pair<double, const char*> shown[] = {
        {0.05, "eyes_shut.png"}, {0.15, "eyes_open.png"}, {0.25, "eyes_shut.png"}, {0.4, "eyes_open.png"}};
    double now = 0.0;
    for (const auto& [time, image] : shown) {
        blink->step(time - now);
        now = time;
        EXPECT_EQ(sprite->imageName(), image) << "at " << time << " s";
    }
    EXPECT_TRUE(blink->isDone());
}

TEST(Action, FrameAnimationOnAPlainNodeDoesNothing) {
    Node node;
    auto flip = engine::frameAnimation({"a.png"}, 0.1);
    flip->start(&node);
    // The node is not a sprite and has no image to change, but the action must still use up its
    // time and finish, or a sequence holding it would get stuck.
    EXPECT_TRUE(flip->step(0.2));
}

}  // namespace
