// The frame driver on a virtual clock: the catch-up rule, the background freeze, the start-up order and
// the touch lifecycle, with an engine on the fake host.
#include <engine/action.h>
#include <engine/application.h>
#include <engine/frame_driver.h>
#include <engine/scene.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/fake_host.h"

namespace {

using engine::TouchPhase;
using enginetest::FakeHost;

// Start-up steps, as the application and the host's surface see them.
std::vector<std::string>* startLog = nullptr;

// The tests create it with a bare `new` and drop the pointer, so they follow it through what it
// appends to startLog. Each callback dereferences startLog, which must therefore be set before the
// driver can reach the app.
struct LoggingApp : engine::Application {
    bool launches = true;
    bool launchFinished() override {
        startLog->push_back("launch finished");
        // False makes FrameDriver::start fail after this step has been logged, with "the game did
        // not finish launching" as the reason.
        return launches;
    }
    void initContextAttributes() override {
        startLog->push_back("context attributes");
        // The fifth value is read back as `depth` by the start-up order test, which expects 16
        // there once the surface is being made.
        engine::View::setContextAttributes({5, 6, 5, 0, 16, 0});
    }
    void enteredBackground() override { startLog->push_back("background"); }
    void willEnterForeground() override { startLog->push_back("foreground"); }
};

void hookMakingAnApp(void*, void*) {
    startLog->push_back("start hook");
    new LoggingApp;
}

// Clears the flag after construction but before the hook returns, so the refusal is in place by
// the time the driver asks the app to launch.
void hookMakingAFailingApp(void*, void*) {
    startLog->push_back("start hook");
    (new LoggingApp)->launches = false;
}

void hookMakingNothing(void*, void*) {
    startLog->push_back("start hook");
}

// A fake host with an engine, a driver on a clock the test moves, and a running scene with a canvas.
struct DriverTest : ::testing::Test {
    std::vector<std::string> log;
    double clock = 0.0;
    // Declaration order matters from here on: the engine is built on the host and the driver on
    // the engine, and destruction runs in reverse, so each goes before what it refers to.
    FakeHost host;
    engine::Engine engine{{host, host, host}};
    // The driver gets a function rather than a value, so it reads `clock` afresh on each call.
    // Time passes for it only when a test changes that member.
    engine::FrameDriver driver{engine, [this] { return clock; }};
    engine::Scene* scene = nullptr;

    DriverTest() {
        startLog = &log;
        auto view = std::make_unique<engine::View>("test");
        // The canvas limits that the touch tests count on: x up to 768 and y up to 1024.
        view->setDesignResolution({768, 1024});
        engine.scenes().setView(std::move(view));
        auto s = engine::Scene::create();
        // Taken before the move below, which empties `s`. The scene manager owns the scene, and
        // this pointer only observes it.
        scene = s.get();
        engine.scenes().runWithScene(std::move(s));
    }
    ~DriverTest() override { startLog = nullptr; }

    // Moves the clock on by `ms` and wakes the driver; returns the steps it took.
    int wake(double ms) {
        // The clock and the driver count in seconds, so wake(5) adds 0.005.
        clock += ms / 1000.0;
        return driver.advance();
    }
    // Steps taken over `count` wake-ups `ms` apart.
    int stepsOver(int count, double ms) {
        int steps = 0;
        for (int i = 0; i < count; ++i) steps += wake(ms);
        return steps;
    }
    // A listener on the scene that claims every finger and logs "PHASE ID X,Y".
    void listen() {
        engine::TouchListener l;
        auto note = [this](const char* phase, const engine::Touch& t) {
            // Long enough for the widest line: "cancelled", an 11-character id and two %g numbers
            // of at most 13 characters come to about 50 with the separators.
            char line[64];
            std::snprintf(line, sizeof line, "%s %d %g,%g", phase, t.id, t.location.x, t.location.y);
            log.push_back(line);
        };
        l.began = [note](const engine::Touch& t) {
            note("began", t);
            // Returning true claims the finger, so its later moves, lift or cancel come to this
            // listener too.
            return true;
        };
        l.moved = [note](const engine::Touch& t) { note("moved", t); };
        l.ended = [note](const engine::Touch& t) { note("ended", t); };
        l.cancelled = [note](const engine::Touch& t) { note("cancelled", t); };
        engine.touches().add(scene, l);
    }
};

// Each 60-step row covers one second of clock time, whatever the number of wake-ups: at 30 Hz each
// wake-up has to take two steps, at 120 Hz about every second one takes a step. The stall of 5000
// ms is worth 300 steps but yields 4, and the rest is dropped: the row after it counts 60 again,
// not 60 plus a backlog.
TEST_F(DriverTest, StepsSixtyTimesASecondAtAnyRefreshRateAndCatchesUpFourStepsAtMost) {
    // One driver through all the rows, in order: the pace after a stall is the same as before it.
    const struct {
        const char* what;
        int wakeUps;
        double msApart;
        int steps;
    } kPaces[] = {
        {"60 Hz", 60, 1000.0 / 60, 60},
        {"90 Hz", 90, 1000.0 / 90, 60},
        {"120 Hz", 120, 1000.0 / 120, 60},
        {"144 Hz", 144, 1000.0 / 144, 60},
        {"a five-second stall", 1, 5000, 4},
        {"90 Hz after the stall", 90, 1000.0 / 90, 60},
        {"30 Hz", 30, 1000.0 / 30, 60},
        {"a debugger pause of a minute", 1, 60000, 4},
        {"60 Hz after the pause", 60, 1000.0 / 60, 60},
    };
    for (const auto& pace : kPaces) {
        EXPECT_EQ(stepsOver(pace.wakeUps, pace.msApart), pace.steps) << pace.what;
    }
    // The total is 428 frames. It ties the driver's return values to the engine's own count, so a
    // step that is reported but not run, or run but not reported, shows up here.
    EXPECT_EQ(engine.frameCount(), 4u * 60 + 60 + 4 + 60 + 4 + 60);
}

TEST_F(DriverTest, ASleepingHostIsToldWhenTheNextStepIsDue) {
    EXPECT_EQ(wake(5), 0);
    // A step is due once nine tenths of its length have passed: 0.9 / 60 is 0.015 s, and 5 ms are
    // already gone, which leaves 10 ms. Sleeping for just that long must then give one step, not
    // zero.
    EXPECT_NEAR(driver.untilNextStep(), 0.9 / 60 - 0.005, 1e-12);
    EXPECT_EQ(wake(driver.untilNextStep() * 1000.0), 1);
}

TEST_F(DriverTest, BackgroundFreezesTimersActionsAndAudioAndTheTimeAwayIsNotStepped) {
    new LoggingApp;  // an app that does nothing of its own on the way out: the driver freezes the game
    engine::Node* node = scene->addChild(std::make_unique<engine::Node>());
    // One second of movement from x = 0 to x = 100, so the position shows how much game time has
    // passed: 30 steps are half a second and give 50.
    node->runAction(engine::moveTo(1, {100, 0}));
    node->runAction(engine::sequence(engine::delay(1), engine::callBack([this] { log.push_back("timed"); })));
    EXPECT_EQ(stepsOver(30, 1000.0 / 60), 30);
    // Drops the calls made so far, so that the lists compared below hold only what the background
    // and foreground switches cause.
    host.calls.clear();

    driver.enterBackground();
    EXPECT_TRUE(driver.inBackground());
    EXPECT_EQ(stepsOver(600, 1000.0 / 60), 0);
    // The freeze covers explicit steps as well as clock wake-ups: asking for 600 gives none.
    EXPECT_EQ(driver.step(600), 0);
    EXPECT_EQ(engine.frameCount(), 30u);
    EXPECT_NEAR(node->position().x, 50.0f, 1e-3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"audio-paused"}));

    // Time that passes between the last frozen stretch and the return. If it were kept, the first
    // wake-up in the foreground would take 4 steps instead of 1.
    wake(10000);
    driver.enterForeground();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"audio-paused", "audio-resumed"}));
    EXPECT_EQ(wake(1000.0 / 60), 1) << "ten seconds away are not caught up";
    // 30 steps before the background, 1 on return and these 29 make 60, exactly the second that
    // the move and the delay need.
    EXPECT_EQ(stepsOver(29, 1000.0 / 60), 29);
    // Compared without a tolerance: the last step has to land on the target itself, not on a sum
    // of small increments near it.
    EXPECT_EQ(node->position().x, 100.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"background", "foreground", "timed"}));
}

TEST_F(DriverTest, BackgroundCancelsEveryFingerStillDownAndRefusesTouchesUntilForeground) {
    new LoggingApp;
    listen();
    driver.touch(TouchPhase::Began, 0, {630, 95});
    driver.touch(TouchPhase::Moved, 0, {600, 120});
    driver.touch(TouchPhase::Began, 7, {10, 10});
    driver.touch(TouchPhase::Began, 1, {20, 20});
    // Finger 1 is lifted before the switch, so it must be absent from the cancelled ones. Fingers
    // 0 and 7 stay down.
    driver.touch(TouchPhase::Ended, 1, {20, 20});
    log.clear();

    // Cancels come before the app's own background callback and carry each finger's last known
    // place: finger 0 is reported at 600,120, where it moved to, not at 630,95, where it landed.
    driver.enterBackground();
    driver.touch(TouchPhase::Began, 2, {640, 130});
    driver.touch(TouchPhase::Ended, 2, {640, 130});
    // The lift of finger 0 arrives while touches are refused. It adds nothing to the log, since
    // the finger was already cancelled.
    driver.touch(TouchPhase::Ended, 0, {600, 120});
    driver.enterForeground();
    // The cancelled fingers are up: their late moves and lifts go nowhere.
    driver.touch(TouchPhase::Moved, 0, {300, 600});
    driver.touch(TouchPhase::Ended, 7, {10, 10});
    // Cancelling frees the id: finger 0 can land again and is reported as a new touch.
    driver.touch(TouchPhase::Began, 0, {300, 600});
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled 0 600,120", "cancelled 7 10,10", "background", "foreground",
                                             "began 0 300,600"}));
}

TEST_F(DriverTest, TheOneDoorRefusesTouchesOffTheCanvasWithNegativeIdsOrNoLocation) {
    listen();
    std::vector<std::string> heard;
    // A second observer beside the scene's listener. Both must stay silent for a refused touch,
    // which shows that the refusal comes before either is told.
    driver.onTouch([&](TouchPhase phase, int id, engine::Vec2) {
        heard.push_back(std::to_string(static_cast<int>(phase)) + " " + std::to_string(id));
    });
    host.calls.clear();
    const struct {
        int id;
        engine::Vec2 at;
        const char* error;
    } kRefused[] = {
        {1, {1000, 819}, "error touch at 1000,819 is outside the 768x1024 canvas; ignored"},
        {1, {-1, 500}, "error touch at -1,500 is outside the 768x1024 canvas; ignored"},
        {1, {300, 1025}, "error touch at 300,1025 is outside the 768x1024 canvas; ignored"},
        {1, {NAN, 10}, "error touch of finger 1 has no valid location; ignored"},
        {-3, {10, 10}, "error touch of finger -3: finger ids are never negative; ignored"},
    };
    for (const auto& touch : kRefused) {
        host.calls.clear();
        driver.touch(TouchPhase::Began, touch.id, touch.at);
        // The lift of a finger that never came down is no fault of its own.
        if (std::isfinite(touch.at.x) && touch.id >= 0) driver.touch(TouchPhase::Ended, touch.id, touch.at);
        // Exactly one error for each row. Where a lift was sent as well, it must not add a second.
        EXPECT_EQ(host.calls, (std::vector<std::string>{touch.error}));
    }
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(heard.empty());

    // A finger that landed on the canvas may slide off it: its moves and its end go on.
    driver.touch(TouchPhase::Began, 2000000000, {768, 1024});
    // The finger landed on 768,1024, the far corner, which still counts as canvas. The bounds are
    // checked only on landing, so this move beyond them is passed on unchanged.
    driver.touch(TouchPhase::Moved, 2000000000, {900, 2000});
    driver.touch(TouchPhase::Ended, 2000000000, {900, 2000});
    EXPECT_EQ(log, (std::vector<std::string>{"began 2000000000 768,1024", "moved 2000000000 900,2000",
                                             "ended 2000000000 900,2000"}));
    // The first number is the value of TouchPhase: 0 for Began, 1 for Moved, 2 for Ended.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 2000000000", "1 2000000000", "2 2000000000"}));
}

TEST_F(DriverTest, StartsInThePhoneHostsOrder) {
    std::string reason;
    ASSERT_TRUE(driver.start(
        hookMakingAnApp,
        [this](std::string&) {
            // Reads the attributes at the moment the surface is made. The 16 set by the app can
            // only appear here if its attributes callback ran first.
            log.push_back("surface with " + std::to_string(engine::View::contextAttributes().depth) + "-bit depth");
            return true;
        },
        reason));
    EXPECT_EQ(log, (std::vector<std::string>{"start hook", "context attributes", "surface with 16-bit depth",
                                             "launch finished"}));
    EXPECT_EQ(wake(1000.0 / 60), 1) << "the clock counts from the end of the start";
}

// Each row fails one step later than the row before it, and the log must end at the step that
// failed. A plain TEST is used, so startLog is set and cleared by hand for each row.
TEST(FrameDriver, AGameThatCannotStartSaysWhyAndStopsThere) {
    const struct {
        const char* what;
        engine::StartHook hook;
        bool surface;
        std::vector<std::string> steps;
        const char* reason;
    } kFailures[] = {
        {"no application", hookMakingNothing, true, {"start hook"}, "the start hook made no application"},
        {"no surface", hookMakingAnApp, false, {"start hook", "context attributes"}, "no surface here"},
        {"launch refused",
         hookMakingAFailingApp,
         true,
         {"start hook", "context attributes", "launch finished"},
         "the game did not finish launching"},
    };
    for (const auto& failure : kFailures) {
        std::vector<std::string> log;
        startLog = &log;
        FakeHost host;
        engine::Engine engine{{host, host, host}};
        engine::FrameDriver driver{engine};
        std::string reason;
        const bool surface = failure.surface;
        EXPECT_FALSE(driver.start(
            failure.hook,
            [surface](std::string& why) {
                // The text the surface callback writes is what start() hands back as its reason,
                // unaltered.
                if (!surface) why = "no surface here";
                return surface;
            },
            reason))
            << failure.what;
        EXPECT_EQ(log, failure.steps) << failure.what;
        EXPECT_EQ(reason, failure.reason) << failure.what;
        startLog = nullptr;
    }
}

// 60 wake-ups on a held clock give nothing, while step(3) still works. The five seconds passed
// under the hold would be worth 4 steps, yet the first wake-up after release takes 1, so 3 + 1 = 4
// frames in all.
TEST_F(DriverTest, AHeldClockStepsOnlyWhenToldAndDropsTheTimeItWasHeld) {
    driver.holdClock(true);
    EXPECT_EQ(stepsOver(60, 1000.0 / 60), 0);
    EXPECT_EQ(driver.step(3), 3);
    wake(5000);
    driver.holdClock(false);
    EXPECT_EQ(wake(1000.0 / 60), 1);
    EXPECT_EQ(engine.frameCount(), 4u);
}

TEST_F(DriverTest, NothingStepsOnceTheGameAskedToEnd) {
    int steps = 0;
    driver.onStep([&] { ++steps; });
    scene->runAction(engine::sequence(engine::delay(0.05), engine::callBack([this] { engine.scenes().end(); })));
    // The delay of 0.05 s is three steps of 1/60 s. The third one calls end(), so the other seven
    // of the ten asked for are not run.
    EXPECT_EQ(driver.step(10), 3);
    // The step callback also runs for the step in which the game ended.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(driver.ended());
    EXPECT_EQ(wake(1000), 0);
}

}  // namespace
