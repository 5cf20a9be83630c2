// A touch the system cancels lets go of what the finger holds, as a lift does, and presses
// nothing: every held thing of the stations, cancelled and lifted, must end up the same.
#include <engine/sprite.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/globals.h"
#include "screens/make_a_source_play_area.h"
#include "tests/game/station_walk.h"

namespace {

using Assembly = Add_Sauce_4_play_area;
using Dough = Choose_Dough_Play_Area;
using Sauce = make_a_source_play_area;
using engine::Vec2;
using headless::HeadlessHost;
using station_walk::centreOf;
using station_walk::mixDough;
using station_walk::tapOn;

void startRolling(HeadlessHost& host) {
    station_walk::bringRollingPin(host);
    tapOn(host, host.screen<Dough>()->rolling_pin);
}

// One held thing: how the station gets there, where finger 0 goes down and moves (the last
// point is where the release comes), and what must hold right after the release.
struct CancelCase {
    const char* name;
    std::function<std::unique_ptr<engine::Scene>()> scene;
    std::function<void(HeadlessHost&)> reach;
    std::function<std::vector<Vec2>(HeadlessHost&)> path;
    std::function<void(HeadlessHost&)> released;
};

const CancelCase kCases[] = {
    {"sauce tool dragged over the pizza", Assembly::createScene, [](HeadlessHost&) {},
     [](HeadlessHost& host) {
         return std::vector<Vec2>{centreOf(host.screen<Assembly>()->sauce.sauce_tool), {373, 266}};
     },
     [](HeadlessHost& host) {
         Assembly* a = host.screen<Assembly>();
         EXPECT_EQ(a->sauce.state(), assembly::SaucePainting::State::AtHome);
         EXPECT_EQ(a->sauce.sauce_tool->position(), (Vec2{630.59f, 94.69f})) << "the tool is home";
         // The pick-up, ten on the way and the one under (373, 266): the release paints none.
         EXPECT_EQ(a->sauce.sauce_stencil->dotCount(), 12u);
     }},
    {"sauce tool carried onto Next", Assembly::createScene, [](HeadlessHost&) {},
     [](HeadlessHost& host) {
         Assembly* a = host.screen<Assembly>();
         return std::vector<Vec2>{centreOf(a->sauce.sauce_tool), centreOf(a->next_button)};
     },
     [](HeadlessHost& host) {
         Assembly* a = host.screen<Assembly>();
         EXPECT_EQ(a->stage, Assembly::Stage::Sauce) << "Next is not pressed";
         EXPECT_EQ(a->sauce.state(), assembly::SaucePainting::State::AtHome);
     }},
    {"rolling pin dragged", Dough::createScene, startRolling,
     [](HeadlessHost&) {
         return std::vector<Vec2>{{500, 100}, {500, 250}};
     },
     [](HeadlessHost& host) {
         Dough* d = host.screen<Dough>();
         EXPECT_EQ(d->roll_phase, Dough::RollPhase::Rolling);
         EXPECT_EQ(d->rolling_pin->position(), (Vec2{384, 250})) << "the pin stays where the finger left it";
     }},
    {"finger moved onto Next once the dough is mixed", Dough::createScene,
     [](HeadlessHost& host) {
         mixDough(host);
         host.wait(1.0);
     },
     [](HeadlessHost& host) {
         return std::vector<Vec2>{{500, 600}, centreOf(host.screen<Dough>()->next_button)};
     },
     [](HeadlessHost& host) {
         EXPECT_EQ(host.screen<Dough>()->roll_phase, Dough::RollPhase::Mixing) << "Next is not pressed";
     }},
    {"finger moved onto the blinking tomato", Sauce::createScene, [](HeadlessHost&) {},
     [](HeadlessHost& host) {
         return std::vector<Vec2>{{300, 700}, centreOf(host.screen<Sauce>()->tomato_plate)};
     },
     [](HeadlessHost& host) { EXPECT_EQ(host.screen<Sauce>()->stage, 0) << "the tomato is not tapped"; }},
};

// The station's node tree and what it said, once right after the release and once while an
// unrelated second finger touches and moves.
struct Outcome {
    std::string releasedTree, probedTree;
    std::vector<std::string> saidAfterRelease;
};

Outcome play(const CancelCase& c, engine::TouchPhase release) {
    Which_View = 1;
    HeadlessHost host(PK_ASSETS_DIR);
    host.launch();
    host.engine().scenes().replaceScene(c.scene());
    host.advanceFrames(1);
    c.reach(host);
    const std::vector<Vec2> path = c.path(host);
    host.down(path.front().x, path.front().y);
    for (std::size_t i = 1; i < path.size(); ++i) host.move(path[i].x, path[i].y);
    host.clearTrace();
    host.driver().touch(release, 0, path.back());
    Outcome outcome;
    if (release == engine::TouchPhase::Cancelled) c.released(host);
    outcome.releasedTree = host.dump();
    for (const headless::TraceLine& line : host.trace()) {
        if (line.text.rfind("x= ", 0) != 0) outcome.saidAfterRelease.push_back(line.kind + " " + line.text);
    }
    if (release == engine::TouchPhase::Cancelled) {
        EXPECT_EQ(host.traceTexts("log").size(), 0u) << "a cancel writes no touch-location line";
    }
    host.down(300, 600, 1);
    host.move(310, 610, 1);
    outcome.probedTree = host.dump();
    host.up(310, 610, 1);
    Which_View = 1;
    return outcome;
}

// The first line where two node trees differ, both ways, or nothing when they are the same.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    while (true) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "";
        if (!moreLeft || !moreRight || l != r) return l + "\n  against\n" + r;
    }
}

TEST(CancelledTouch, LetsGoOfWhatTheFingerHoldsAsALiftDoesAndPressesNothing) {
    for (const CancelCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Outcome cancelled = play(c, engine::TouchPhase::Cancelled);
        const Outcome lifted = play(c, engine::TouchPhase::Ended);
        EXPECT_EQ(firstDifference(cancelled.releasedTree, lifted.releasedTree), "");
        EXPECT_EQ(cancelled.saidAfterRelease, lifted.saidAfterRelease);
        EXPECT_EQ(firstDifference(cancelled.probedTree, lifted.probedTree), "")
            << "a new finger finds the station as after a lift";
    }
}

}  // namespace
