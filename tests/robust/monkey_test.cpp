// Seeded random touches on every screen, half a simulated hour each: taps, drags, two fingers at once,
// points on the canvas and far off it. Nothing crashes, and afterwards the right taps still finish the
// screen. PK_MONKEY_SEED picks another seed; a failure names the seed that replays it.
#include <engine/photo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/Main_Screen.h"
#include "screens/Pizza_Wall.h"
#include "screens/globals.h"
#include "screens/lodingscreen.h"
#include "screens/make_a_source_play_area.h"
#include "tests/robust/full_game.h"

namespace {

using headless::HeadlessHost;
using Dough = Choose_Dough_Play_Area;
using Sauce = make_a_source_play_area;
using Assembly = Add_Sauce_4_play_area;

constexpr double kMonkeySecondsPerScreen = 1800;
// In simulated seconds. Each unfinished round of right taps waits 0.5 s, so a screen gets at most
// about 600 rounds before it counts as a dead end.
constexpr double kFinishLimitSeconds = 300;

// The random player: one event at a time, fingers always lifted at its end.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    // One draw of 0 to 99 picks the event: 40% taps, 20% drags, 15% two fingers, 25% plain waits.
    // A draw of 57 is a drag.
    void play(HeadlessHost& host) {
        const int kind = pick(100);
        if (kind < 40) {
            const engine::Vec2 at = point();
            host.tap(at.x, at.y);
        } else if (kind < 60) {
            const engine::Vec2 from = point(), to = point();
            // Lasts from 0.05 s up to 0.05 + 89/60, about 1.53 s.
            host.drag(from.x, from.y, to.x, to.y, 0.05 + pick(90) / 60.0);
        } else if (kind < 75) {
            twoFingers(host);
        } else {
            host.wait(pick(180) / 60.0);
        }
        // Waits count as events too.
        ++events;
    }

    int events = 0;

private:
    // Gives 0 to below - 1; `below` must be positive, as it is the divisor.
    int pick(int below) { return static_cast<int>(random_() % static_cast<unsigned>(below)); }
    // The standard fixes the numbers of mt19937 but not how this distribution uses them, so a seed
    // replays exactly only with the same standard library.
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    // Mostly on the canvas; now and then a little past its edges or very far away.
    engine::Vec2 point() {
        const int where = pick(20);
        // Braces evaluate from left to right, so x is drawn before y and a seed keeps its points.
        if (where < 16) return {between(0, 768), between(0, 1024)};
        // This range covers the canvas as well, so about a third of these points still land on it.
        if (where < 19) return {between(-300, 1068), between(-300, 1324)};
        return {between(-1e10f, 1e10f), between(-1e10f, 1e10f)};
    }

    // Both fingers are down together and wander up to 20 units per axis a frame, with nothing
    // holding them to the canvas. With pick(40) at 0 they lift without a frame between. A finger
    // near 1e10 stays put, since floats there lie 1024 apart.
    void twoFingers(HeadlessHost& host) {
        engine::Vec2 a = point(), b = point();
        host.down(a.x, a.y, 0);
        host.down(b.x, b.y, 1);
        for (int frame = pick(40); frame > 0; --frame) {
            a = {a.x + between(-20, 20), a.y + between(-20, 20)};
            b = {b.x + between(-20, 20), b.y + between(-20, 20)};
            host.move(a.x, a.y, 0);
            host.move(b.x, b.y, 1);
            host.advanceFrames(1);
        }
        // Either finger may lift first, so a screen meets both orders: the first finger outliving
        // the second, and the reverse.
        if (pick(2)) {
            host.up(a.x, a.y, 0);
            host.up(b.x, b.y, 1);
        } else {
            host.up(b.x, b.y, 1);
            host.up(a.x, a.y, 0);
        }
    }

    std::mt19937 random_;
};

void tapCentre(HeadlessHost& host, const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    host.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// The list is filled before the first tap, so its nodes must live until the last one.
void tapEach(HeadlessHost& host, const std::vector<engine::Sprite*>& nodes) {
    for (const engine::Sprite* node : nodes) tapCentre(host, node);
}

// One screen: how to open it, and one round of the taps that move it on.
struct ScreenCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Called again each time the monkey has left the screen, so it must work from wherever the
    // game is then.
    std::function<void(HeadlessHost&)> open;
    std::function<bool(HeadlessHost&)> isRunning;
    // One round need not finish the screen; the test repeats it until the screen is gone.
    std::function<void(HeadlessHost&)> rightTaps;
};

// Opens a screen by its kind name, as the browser's test hook does.
void openScreen(HeadlessHost& host, const char* kind) {
    // A failed ASSERT returns from this helper only, so the test checks isRunning itself after
    // opening.
    ASSERT_TRUE(host.openScreen(kind));
    host.advanceFrames(1);
}

// The lambda keeps the pointer, not a copy of the text, so pass a string literal.
std::function<void(HeadlessHost&)> opens(const char* kind) {
    return [kind](HeadlessHost& host) { openScreen(host, kind); };
}

template <class Screen>
bool running(HeadlessHost& host) {
    return host.screen<Screen>() != nullptr;
}

// Taps alone do not serve the rolling phase: there a round is one stroke of 240 units up the
// canvas and one back. In other phases it taps everything, whatever the step, and leaves the order
// to repeated rounds.
void rollOrTapDough(HeadlessHost& host) {
    Dough* d = host.screen<Dough>();
    if (d->roll_phase == Dough::RollPhase::Rolling) {
        host.drag(421, 180, 421, 420, 0.3);
        host.drag(421, 420, 421, 180, 0.3);
        return;
    }
    tapEach(host, {d->water_jug, d->flour_box, d->salt_box, d->sugar_box, d->oil_bottle, d->spoon, d->next_button,
                   d->rolling_pin});
}

// The index of an entry is its test parameter and is added to the seed, so moving an entry changes
// the touches its screen gets.
const ScreenCase kScreens[] = {
    {"splash", opens("lodingscreen"), running<lodingscreen>,
     [](HeadlessHost& host) { tapCentre(host, host.screen<lodingscreen>()->play_button); }},
    {"menu", opens("Main_Screen"), running<Main_Screen>,
     [](HeadlessHost& host) { tapCentre(host, host.screen<Main_Screen>()->play_button); }},
    {"dough", opens("Choose_Dough_Play_Area"), running<Dough>, rollOrTapDough},
    {"sauce", opens("make_a_source_play_area"), running<Sauce>,
     [](HeadlessHost& host) {
         Sauce* s = host.screen<Sauce>();
         tapEach(host, {s->tomato_plate, s->garlic, s->pepper_box, s->salt_box, s->oregano_box, s->oil_bottle, s->spoon,
                        s->next_button});
     }},
    {"loading",
     [](HeadlessHost& host) {
         // Set on every opening, because the test itself starts with 1 and play may have changed
         // it since.
         Which_View = 3;
         openScreen(host, "Loading_Ad_Screen");
     },
     running<Loading_Ad_Screen>, [](HeadlessHost&) {}},
    {"wall",
     [](HeadlessHost& host) {
         // A wall with photos to tap, enlarge and put back.
         for (std::size_t kept = host.photoNames().size(); kept < 5; ++kept) {
             // Tops the photos up to five, so a reopened wall that has them gets no more. Each is
             // the 40 by 40 corner at the canvas origin.
             host.keepPhoto(engine::PhotoShot{host.driver().buildFrame(), host.driver().canvas(), {0, 0, 40, 40}});
         }
         openScreen(host, "Pizza_Wall");
     },
     running<Pizza_Wall>, [](HeadlessHost& host) { tapCentre(host, host.screen<Pizza_Wall>()->home_button); }},
    {"assembly", opens("Add_Sauce_4_play_area"), running<Assembly>,
     [](HeadlessHost& host) {
         Assembly* a = host.screen<Assembly>();
         tapEach(host, {a->oven.oven_button, a->grater.grater_button, a->next_button, a->home_button});
     }},
};

std::uint32_t baseSeed() {
    // Text that is not a number reads as seed 0.
    const char* seed = std::getenv("PK_MONKEY_SEED");
    return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 20261223u;
}

class MonkeyOn : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyOn, RandomTouchesNeverCrashNorLeaveADeadEnd) {
    const ScreenCase& screen = kScreens[GetParam()];
    const std::uint32_t seed = baseSeed() + static_cast<std::uint32_t>(GetParam());
    // Names the base seed, not the sum: with PK_MONKEY_SEED=7 the sauce screen, index 3, plays
    // seed 10, and giving 7 again replays it.
    SCOPED_TRACE(std::string(screen.name) + ", PK_MONKEY_SEED=" + std::to_string(baseSeed()));
    // This global outlives a host, so a value left by an earlier case in the same process must go
    // before the launch.
    Which_View = 1;
    HeadlessHost host(PK_ASSETS_DIR, seed);
    host.launch();
    screen.open(host);
    ASSERT_TRUE(screen.isRunning(host));

    Monkey monkey(seed);
    const double start = host.now();
    int reopened = 0;
    // Keep going until the time is up with the screen still running, so the last play is the monkey's.
    while (host.now() - start < kMonkeySecondsPerScreen || !screen.isRunning(host)) {
        if (!screen.isRunning(host)) {
            screen.open(host);
            ++reopened;
        }
        monkey.play(host);
        // Nothing here reads the trace, and it would otherwise grow through the whole half hour.
        host.clearTrace();
    }

    const double finishStart = host.now();
    while (screen.isRunning(host)) {
        ASSERT_LT(host.now() - finishStart, kFinishLimitSeconds) << "dead end after " << monkey.events << " events";
        screen.rightTaps(host);
        // The wait also moves the clock on, so the limit is reached even where a round taps
        // nothing, as on the loading screen.
        if (screen.isRunning(host)) host.wait(0.5);
    }
    std::printf("monkey on %s: %d events in %.0f s, screen left %d times on its way\n", screen.name, monkey.events,
                host.now() - start, reopened);
}

// Range leaves out its end, so the parameters are exactly the valid indices, and a new entry gets
// its test by itself.
INSTANTIATE_TEST_SUITE_P(EveryScreen, MonkeyOn, ::testing::Range(0, static_cast<int>(std::size(kScreens))),
                         [](const ::testing::TestParamInfo<int>& param) { return kScreens[param.param].name; });

}  // namespace
