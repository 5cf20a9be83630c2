/*
 * Runs node timers on an engine with a fake host, stepping it frame by frame, and compares a log
 * of who fired on which frame. The steps are 60 to the second, so an interval times 60 gives the
 * expected frame number. Nodes share one log, which makes the order between them visible as well
 * as the timing. The tests cover repeating and one-shot timers, changes made from inside a
 * callback, and a stopped frame loop.
 */
#include <engine/action.h>
#include <engine/node.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/fake_host.h"

namespace {

using enginetest::EngineOnFakeHost;

// A node whose timers write the game time of each call into a shared log.
struct Clockwork : engine::Node {
    // Not owned, and used by tick without a check, so it has to be set before the first timer
    // fires.
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::vector<float> dts;
    std::function<void()> onTick;

    // The stamp is the engine's frame count, not seconds. The hook runs last, so the call is
    // already logged when the hook changes other timers.
    void tick(float dt) {
        dts.push_back(dt);
        log->push_back(name + "@" + std::to_string(engine::Engine::get().frameCount()));
        if (onTick) onTick();
    }
    void once(float dt) { tick(dt); }
};

// The engine is the first member, so it exists before the log and any node a test makes, and is
// destroyed after them.
struct SchedulerTest : ::testing::Test {
    EngineOnFakeHost world;
    std::vector<std::string> log;

    std::unique_ptr<Clockwork> clockwork(const char* name) {
        auto c = std::make_unique<Clockwork>();
        c->log = &log;
        c->name = name;
        return c;
    }
};

TEST_F(SchedulerTest, RepeatingTimerFiresEveryIntervalWithTheTimeSinceItLastFired) {
    auto c = clockwork("c");
    c->schedule(&Clockwork::tick, 0.5f);
    world.seconds(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c@30", "c@60", "c@90", "c@120"}));
    // The callback gets the half second since its last call, not the 1/60 of a frame.
    for (float dt : c->dts) EXPECT_NEAR(dt, 0.5f, 1e-5);
}

TEST_F(SchedulerTest, ZeroIntervalFiresEveryFrame) {
    auto c = clockwork("c");
    c->schedule(&Clockwork::tick, 0.0f);
    world.frames(3);
    EXPECT_EQ(log.size(), 3u);
    ASSERT_EQ(c->dts.size(), 3u);
    EXPECT_NEAR(c->dts[2], 1.0f / 60.0f, 1e-6);
}

TEST_F(SchedulerTest, OneShotFiresOnceAndIsGone) {
    auto c = clockwork("c");
    c->scheduleOnce(&Clockwork::once, 0.7f);
    EXPECT_TRUE(c->isScheduled(&Clockwork::once));
    world.seconds(2);
    // 0.7 s at 60 frames a second is frame 42.
    EXPECT_EQ(log, (std::vector<std::string>{"c@42"}));
    EXPECT_FALSE(c->isScheduled(&Clockwork::once));
    EXPECT_EQ(world.engine.scheduler().timerCount(), 0u);
}

// The wait already under way keeps its end: both timers still fire at frame 60, although the new
// intervals would have ended sooner. The repeating one then uses 0.25 s, 15 frames, hence 75 and
// 90.
TEST_F(SchedulerTest, ReschedulingAPendingTimerOnlyChangesItsInterval) {
    auto repeating = clockwork("r");
    auto oneShot = clockwork("o");
    repeating->schedule(&Clockwork::tick, 1.0f);
    oneShot->scheduleOnce(&Clockwork::once, 1.0f);
    world.seconds(0.5);
    repeating->schedule(&Clockwork::tick, 0.25f);
    oneShot->scheduleOnce(&Clockwork::once, 0.1f);
    world.seconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r@60", "o@60", "r@75", "r@90"}));
}

// The timer set inside the callback must survive the removal of the shot that has just fired.
TEST_F(SchedulerTest, OneShotMayScheduleItselfAgainFromItsCallback) {
    auto c = clockwork("c");
    Clockwork* self = c.get();
    c->onTick = [self] { self->scheduleOnce(&Clockwork::once, 0.5f); };
    c->scheduleOnce(&Clockwork::once, 0.5f);
    world.seconds(1.5);
    EXPECT_EQ(log, (std::vector<std::string>{"c@30", "c@60", "c@90"}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleScheduleAndDestroyDuringTheTick) {
    auto first = clockwork("first");
    auto second = clockwork("second");
    auto third = clockwork("third");
    auto late = clockwork("late");
    Clockwork* lateRaw = late.get();
    // Runs while second and third are still due in the same frame: one is destroyed, the other
    // unscheduled, and neither may fire.
    first->onTick = [&] {
        second.reset();
        third->unschedule(&Clockwork::tick);
        lateRaw->schedule(&Clockwork::tick, 0.0f);
    };
    first->scheduleOnce(&Clockwork::once, 0.0f);
    second->schedule(&Clockwork::tick, 0.0f);
    third->schedule(&Clockwork::tick, 0.0f);
    world.frames(2);
    // Order of scheduling; a timer added during the tick waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "late@2"}));
}

TEST_F(SchedulerTest, TimersFireInTheOrderTheyWereScheduled) {
    auto a = clockwork("a");
    auto b = clockwork("b");
    // Scheduled in the reverse of creation order, so the log tells the two orders apart.
    b->schedule(&Clockwork::tick, 0.5f);
    a->schedule(&Clockwork::tick, 0.5f);
    world.seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"b@30", "a@30"}));
}

TEST_F(SchedulerTest, StoppedFrameLoopFreezesTimersAndActionsExactly) {
    auto c = clockwork("c");
    c->scheduleOnce(&Clockwork::once, 1.0f);
    c->runAction(engine::moveTo(1, {100, 0}));
    world.seconds(0.5);
    world.engine.scenes().stopFrameLoop();
    // No frame runs, so the clock, the half-finished move and the timer all stay at 0.5 s. After
    // the restart the remaining 30 frames bring the timer to frame 60.
    EXPECT_EQ(world.frames(600), 0);
    EXPECT_DOUBLE_EQ(world.engine.now(), 0.5);
    EXPECT_NEAR(c->position().x, 50.0f, 1e-3);
    EXPECT_TRUE(log.empty());
    world.engine.scenes().startFrameLoop();
    world.seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"c@60"}));
    EXPECT_EQ(c->position().x, 100.0f);
}

}  // namespace
