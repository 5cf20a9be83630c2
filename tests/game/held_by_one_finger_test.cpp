// A held tool belongs to the finger that took it: a resting hand, a second tap or another moving
// finger neither moves it nor lets it go, and it goes when its own finger does. Each stroke is
// played alone and with another finger about, and the station must come out the same at every step.
#include <engine/sprite.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/globals.h"
#include "tests/game/station_walk.h"

namespace {

using Assembly = Add_Sauce_4_play_area;
using Dough = Choose_Dough_Play_Area;
using engine::Vec2;
using headless::HeadlessHost;
using station_walk::centreOf;

// A stroke of finger 0: where the station starts, where the finger takes the tool, and its moves;
// the lift comes at the last move.
struct Stroke {
    const char* name;
    std::function<std::unique_ptr<engine::Scene>()> scene;
    std::function<void(HeadlessHost&)> reach;
    std::function<Vec2(HeadlessHost&)> take;
    std::vector<Vec2> moves;
};

const Stroke kStrokes[] = {
    {"sauce tool",
     Assembly::createScene,
     [](HeadlessHost&) {},
     [](HeadlessHost& host) { return centreOf(host.screen<Assembly>()->sauce.sauce_tool); },
     {{500, 150}, {450, 200}, {400, 250}, {350, 300}, {300, 260}}},
    {"rolling pin",
     Dough::createScene,
     station_walk::bringRollingPin,
     [](HeadlessHost& host) { return centreOf(host.screen<Dough>()->rolling_pin); },
     {{421, 200}, {421, 420}, {421, 300}, {421, 180}, {421, 420}}},
};

// What finger 1 does, event by event; `step` counts finger 0's events (0 before the take, 1 the
// take, then its moves, then its lift), and finger 1 acts right after each.
struct OtherFinger {
    const char* name;
    std::function<void(HeadlessHost&, std::size_t step, std::size_t lift)> act;
};

constexpr Vec2 kAside = {400, 650};  // nothing of either station answers there

const OtherFinger kOthers[] = {
    {"a hand resting through the stroke, shifting after it too",
     [](HeadlessHost& host, std::size_t step, std::size_t lift) {
         if (step == 0) host.down(kAside.x, kAside.y, 1);
         if (step > 0 && step <= lift) host.move(kAside.x + static_cast<float>(step % 2), kAside.y + 1, 1);
         if (step == lift + 1) host.up(kAside.x, kAside.y, 1);
     }},
    {"a resting hand that the system cancels mid-stroke",
     [](HeadlessHost& host, std::size_t step, std::size_t) {
         if (step == 0) host.down(kAside.x, kAside.y, 1);
         if (step == 2) host.cancel(kAside.x, kAside.y, 1);
     }},
    {"a second tap mid-stroke",
     [](HeadlessHost& host, std::size_t step, std::size_t) {
         if (step == 2) host.tap(kAside.x, kAside.y, 1);
     }},
    {"a second finger moving along its own way",
     [](HeadlessHost& host, std::size_t step, std::size_t lift) {
         if (step == 1) host.down(kAside.x, kAside.y, 1);
         if (step > 1 && step < lift) host.move(kAside.x + 40.0f * step, kAside.y - 60.0f * step, 1);
         if (step == lift - 1) host.up(kAside.x + 40.0f * step, kAside.y - 60.0f * step, 1);
     }},
};

// The station's node tree after each of finger 0's events, and the painted sauce at the end.
struct Play {
    std::vector<std::string> trees;
    std::vector<std::uint8_t> sauce;
};

Play play(const Stroke& stroke, const OtherFinger* other) {
    Which_View = 1;
    HeadlessHost host(PK_ASSETS_DIR);
    host.launch();
    host.engine().scenes().replaceScene(stroke.scene());
    host.advanceFrames(1);
    stroke.reach(host);
    const std::size_t lift = stroke.moves.size() + 2;
    const auto act = [&](std::size_t step) {
        if (other != nullptr) other->act(host, step, lift);
        host.advanceFrames(1);
    };
    Play played;
    act(0);
    const Vec2 take = stroke.take(host);
    host.down(take.x, take.y);
    act(1);
    played.trees.push_back(host.dump());
    for (std::size_t i = 0; i < stroke.moves.size(); ++i) {
        host.move(stroke.moves[i].x, stroke.moves[i].y);
        act(i + 2);
        played.trees.push_back(host.dump());
    }
    host.up(stroke.moves.back().x, stroke.moves.back().y);
    act(lift);
    played.trees.push_back(host.dump());
    act(lift + 1);
    played.trees.push_back(host.dump());
    if (Assembly* a = host.screen<Assembly>()) played.sauce = a->sauce.sauce_stencil->mask().coverage;
    Which_View = 1;
    return played;
}

TEST(HeldByOneFinger, OtherFingersNeitherMoveNorDropWhatAFingerHolds) {
    for (const Stroke& stroke : kStrokes) {
        const Play alone = play(stroke, nullptr);
        for (const OtherFinger& other : kOthers) {
            SCOPED_TRACE(std::string(stroke.name) + ", " + other.name);
            const Play together = play(stroke, &other);
            ASSERT_EQ(together.trees.size(), alone.trees.size());
            for (std::size_t step = 0; step < alone.trees.size(); ++step) {
                EXPECT_EQ(together.trees[step], alone.trees[step]) << "after finger 0's event " << step + 1;
            }
            EXPECT_TRUE(together.sauce == alone.sauce) << "the sauce is painted along finger 0's way only";
        }
    }
}

}  // namespace
