// The dough station on the virtual clock: tool order and timings, mixing, rolling, the overlay.
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/globals.h"
#include "screens/make_a_source_play_area.h"
#include "tests/game/station_fixture.h"

namespace {

using Dough = Choose_Dough_Play_Area;
// Measured times are compared with nominal ones with this as the slack: one frame for a single
// step, two for the sum of the six.
constexpr double kFrame = 1.0 / 60.0;

// Tests reach the later phases through these helpers. finishMixing ends with Next waiting at its
// place; startRolling builds on it and ends with a pin that came to rest before it was tapped;
// tapPinWhileItSlidesIn gets to the same phase early, with the pin still moving. An ASSERT that
// fails inside a helper leaves only that helper, so the test body still runs on.
class DoughStation : public StationTest<Dough> {
protected:
    // Works through the tools in the order of their turns, since a tap out of turn is ignored.
    // Each step adds two to the stage, so the six take it from 0 to 12.
    void finishMixing() {
        Dough* d = screen();
        for (engine::Sprite* tool : {d->water_jug, d->flour_box, d->salt_box, d->sugar_box, d->oil_bottle, d->spoon}) {
            promptStep(tool);
        }
        // Gives Next the time to slide in, because callers tap it straight after this.
        host.wait(1.2);
    }
    // The pin is at its place half a second after Next is tapped, so the wait of 0.6 s means it is
    // tapped at rest.
    void startRolling() {
        finishMixing();
        tapOn(screen()->next_button);
        host.wait(0.6);
        tapOn(screen()->rolling_pin);
        ASSERT_EQ(screen()->roll_phase, Dough::RollPhase::Rolling);
    }
    void tapPinWhileItSlidesIn() {
        finishMixing();
        tapOn(screen()->next_button);
        host.wait(0.3);
        // Guards the premise: with a quicker slide the pin would already be at rest, and the tests
        // built on this helper would prove nothing.
        ASSERT_NE(screen()->rolling_pin->position().x, 421.94f) << "still sliding in";
        tapOn(screen()->rolling_pin);
        ASSERT_EQ(screen()->roll_phase, Dough::RollPhase::Rolling);
    }
    void moveFinger(float y) { host.move(500, y); }
};

TEST_F(DoughStation, FreshScreenShowsOnlyTheToolsWithTheJugBlinking) {
    Dough* d = screen();
    EXPECT_EQ(d->stage, 0);
    EXPECT_GT(d->water_jug->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(d->spoon->rotation(), -70.0f);
    for (engine::Sprite* parked : {d->next_button, d->back_button, d->games_trailer_button, d->rolling_pin}) {
        EXPECT_FALSE(onCanvas(parked)) << parked->name();
    }
    // The contents are visible from the start and kept out of sight by a scale of zero, so both
    // properties are checked.
    for (engine::Sprite* content : {d->water_pool, d->flour_heap, d->salt_heap, d->sugar_heap, d->oil_pool}) {
        EXPECT_TRUE(content->visible());
        EXPECT_EQ(content->scaleX(), 0.0f) << content->name();
    }
    // More is expected at its place after a second, hence the same wait before the first tap in
    // the test of More.
    host.wait(1.0);
    EXPECT_EQ(d->more_button->position(), (engine::Vec2{58, 546}));
}

TEST_F(DoughStation, PromptTapsMixTheDoughIn34AndAHalfSeconds) {
    Dough* d = screen();
    struct Step {
        engine::Sprite* tool;
        double seconds;
    };
    // The nominal times add up to the 34.5 s below: four times 5.4 is 21.6, plus 8.4 for the flour
    // and 4.5 for the spoon.
    const Step steps[] = {{d->water_jug, 5.4}, {d->flour_box, 8.4},  {d->salt_box, 5.4},
                          {d->sugar_box, 5.4}, {d->oil_bottle, 5.4}, {d->spoon, 4.5}};
    double total = 0;
    for (const Step& step : steps) {
        const double took = promptStep(step.tool);
        EXPECT_NEAR(took, step.seconds, kFrame + 1e-6) << step.tool->name();
        total += took;
    }
    // Tighter than the six single checks together: steps that each ran a full frame late would
    // pass those and fail here.
    EXPECT_NEAR(total, 34.5, 2 * kFrame);
    EXPECT_EQ(d->stage, 12);
    EXPECT_EQ(count("sound", "Button_Click.mp3"), 6);
    EXPECT_EQ(d->dough_mix->imageName(), "Flour_016.png");
    host.wait(1.2);
    EXPECT_NEAR(d->next_button->position().x, 701, 0.01);
    // Next rests at y = 819.49 after the mixing but at 819 after the rolling, so the two
    // expectations cannot share one value.
    EXPECT_NEAR(d->next_button->position().y, 819.49, 0.01);
    EXPECT_GT(d->next_button->runningActionCount(), 0u) << "Next pulses";
}

TEST_F(DoughStation, EachToolPoursTiltedOverThePlateAndLeavesUprightPastTheLeftEdge) {
    Dough* d = screen();
    struct Pour {
        engine::Sprite* tool;
        engine::Vec2 pourAt;
        float tilt;
        engine::Sprite* drop;  // null: the flour box animates itself
        engine::Sprite* content;
        // For the jug, 387 - 800 = -413 and 252 + 300 = 552. The rise is 300 for jug and salt, 350
        // for flour and sugar, 310 for the oil.
        engine::Vec2 restsAt;  // the pour point, 800 to the left and up by the tool's rise
        // Zero except for the flour box, which pours upright and leaves tilted.
        float leavesTilted;
        const char* leavesAs;
    };
    // The rows stand in the order of the tools' turns, because the loop taps them all on one
    // screen and a tool out of turn would not move.
    const Pour pours[] = {
        {d->water_jug, {387, 252}, -35, d->water_drop, d->water_pool, {-413, 552}, 0, "Water_Jug.png"},
        {d->flour_box, {230, 328}, 0, nullptr, d->flour_heap, {-570, 678}, 35, "Flour_ani_01.png"},
        {d->salt_box, {269, 360}, -65, d->salt_drop, d->salt_heap, {-531, 660}, 0, "Salt_Box.png"},
        {d->sugar_box, {280, 303}, -30, d->sugar_drop, d->sugar_heap, {-520, 653}, 0, "Sugar_Box.png"},
        {d->oil_bottle, {265, 342}, -45, d->oil_drop, d->oil_pool, {-535, 652}, 0, "Olive_Oil.png"},
    };
    for (const Pour& pour : pours) {
        const int stage = d->stage;
        tapOn(pour.tool);
        // By now the tool must stand exactly at its pour point with the pour begun; the shortest
        // of these steps lasts 5.4 s, so it is far from over.
        host.wait(0.75);
        EXPECT_EQ(pour.tool->position(), pour.pourAt) << pour.tool->name();
        EXPECT_FLOAT_EQ(pour.tool->rotation(), pour.tilt) << pour.tool->name();
        if (pour.drop) {
            EXPECT_TRUE(pour.drop->visible()) << pour.drop->name();
        }
        EXPECT_GT(pour.content->scaleX(), 0.0f) << pour.content->name() << " grows from the start of the pour";
        // The stage is odd while a tool works and even once it is done, so two more marks the end
        // of this step: 0 to 2 for the jug, 8 to 10 for the oil.
        waitUntil([&] { return d->stage == stage + 2; });
        EXPECT_EQ(pour.tool->position(), pour.restsAt) << pour.tool->name();
        EXPECT_FLOAT_EQ(pour.tool->rotation(), pour.leavesTilted) << pour.tool->name();
        EXPECT_EQ(pour.tool->imageName(), pour.leavesAs);
        EXPECT_FALSE(onCanvas(pour.tool)) << pour.tool->name();
        if (pour.drop) {
            EXPECT_FALSE(pour.drop->visible()) << pour.drop->name();
        }
        EXPECT_FLOAT_EQ(pour.content->scaleX(), 1.0f) << pour.content->name();
    }
}

TEST_F(DoughStation, OutOfTurnAndRepeatedTapsDoNothing) {
    Dough* d = screen();
    tapOn(d->flour_box);
    EXPECT_EQ(d->stage, 0);
    EXPECT_EQ(count("sound", "Button_Click.mp3"), 0);
    tapOn(d->water_jug);
    tapOn(d->water_jug);
    EXPECT_EQ(d->stage, 1);
    // Two seconds fall inside the jug's step of 5.4 s, so the flour is tapped while the stage is
    // still 1.
    host.wait(2.0);
    tapOn(d->flour_box);
    EXPECT_EQ(d->stage, 1) << "the flour waits for the water step to end";
    EXPECT_EQ(count("sound", "Button_Click.mp3"), 1);
}

TEST_F(DoughStation, MixingLeavesSixEffectsAndHidesTheContents) {
    finishMixing();
    Dough* d = screen();
    int effects = 0;
    // The comparison adds 1 for each child with that name; six means one effect per tool.
    for (const engine::Node* child : d->sortedChildren()) effects += child->name() == "tool_particle";
    EXPECT_EQ(effects, 6);
    for (engine::Sprite* content : {d->water_pool, d->flour_heap, d->salt_heap, d->sugar_heap, d->oil_pool}) {
        EXPECT_FALSE(content->visible()) << content->name();
    }
    EXPECT_FALSE(onCanvas(d->spoon));
}

TEST_F(DoughStation, NextLaysTheAdOverlayAndBringsTheRollingPin) {
    finishMixing();
    Dough* d = screen();
    tapOn(d->next_button);
    EXPECT_EQ(d->roll_phase, Dough::RollPhase::PinArriving);
    EXPECT_EQ(Which_View, 2);
    EXPECT_FALSE(d->plate->visible());
    EXPECT_TRUE(d->dough_stretch_1->visible());
    bool overlay = false;
    for (engine::Node* child : d->sortedChildren()) {
        if (dynamic_cast<Loading_Ad_Screen*>(child) && child->zOrder() == 5000000) overlay = true;
    }
    EXPECT_TRUE(overlay);

    // The same drag would count as a stroke up once the rolling has begun, so only the phase can
    // keep the count at 0.
    host.down(500, 300);
    host.move(500, 415);
    host.up(500, 415);
    EXPECT_EQ(d->roll_count, 0) << "a drag before the pin is tapped does nothing";
    host.wait(0.5);
    EXPECT_EQ(d->rolling_pin->position(), (engine::Vec2{421.94f, 80.71f}));
    tapOn(d->rolling_pin);
    EXPECT_EQ(d->roll_phase, Dough::RollPhase::Rolling);
    // Six clicks come from the tools; the taps on Next and on the pin add one between them.
    EXPECT_EQ(count("sound", "Button_Click.mp3"), 7);
}

TEST_F(DoughStation, NextTappedWhileSlidingInStaysParkedDuringTheRolling) {
    Dough* d = screen();
    // The steps are played here without finishMixing, whose closing wait would let Next arrive
    // before the tap.
    for (engine::Sprite* tool : {d->water_jug, d->flour_box, d->salt_box, d->sugar_box, d->oil_bottle, d->spoon}) {
        promptStep(tool);
    }
    const engine::Vec2 edge = {760, 819};
    // The button's box covers this point before its centre reaches x = 701, which allows a tap in
    // mid-slide.
    ASSERT_GE(waitUntil([&] { return d->next_button->boundingBox().contains(edge); }), 0.0);
    ASSERT_NE(d->next_button->position().x, 701.0f) << "still sliding in";
    host.tap(edge.x, edge.y);
    ASSERT_EQ(d->roll_phase, Dough::RollPhase::PinArriving);
    // A slide left running would carry Next back onto the canvas within this second.
    host.wait(1.0);
    EXPECT_FALSE(onCanvas(d->next_button));
    // Parking has to end the slide but not the pulse, so stopping every action of the button would
    // fail here.
    EXPECT_GT(d->next_button->runningActionCount(), 0u) << "its pulse goes on";
}

TEST_F(DoughStation, APinTappedWhileItSlidesInKeepsSliding) {
    tapPinWhileItSlidesIn();
    Dough* d = screen();
    host.wait(0.3);
    EXPECT_EQ(d->rolling_pin->position(), (engine::Vec2{421.94f, 80.71f})) << "the slide ends on the canvas";
}

TEST_F(DoughStation, APinTappedWhileItSlidesInFollowsTheFingerAtOnce) {
    tapPinWhileItSlidesIn();
    Dough* d = screen();
    host.down(500, 100);
    host.move(500, 300);
    // The frame gives a slide that is still running the chance to move the pin off the finger
    // again.
    host.advanceFrames(1);
    EXPECT_EQ(d->rolling_pin->position(), (engine::Vec2{384, 300})) << "the slide-in no longer pulls the pin away";
}

// An even count waits for the top, an odd one for the bottom. Traced: 185.54 at count 0 is
// ignored, 415 makes it 1, the second 415 is ignored, and 185.54 makes it 2.
TEST_F(DoughStation, StrokesCountUpFirstThenAlternate) {
    startRolling();
    Dough* d = screen();
    host.down(100, 100);
    moveFinger(185.54f);
    EXPECT_EQ(d->roll_count, 0) << "the first stroke must go up";
    moveFinger(415);
    moveFinger(415);
    EXPECT_EQ(d->roll_count, 1) << "the top twice counts once";
    EXPECT_TRUE(d->dough_stretch_2->visible());
    EXPECT_FALSE(d->dough_stretch_1->visible());
    moveFinger(185.54f);
    EXPECT_EQ(d->roll_count, 2);
    EXPECT_EQ(d->rolling_pin->position().x, 384.0f) << "the pin rides on x = 384 whatever the finger's x";
}

TEST_F(DoughStation, RollingPinStopsAtTopLimitButNotAtTheBottom) {
    startRolling();
    Dough* d = screen();
    host.down(100, 100);
    moveFinger(900);
    EXPECT_EQ(d->rolling_pin->position().y, 426.0f);
    moveFinger(3);
    EXPECT_EQ(d->rolling_pin->position().y, 3.0f);
}

TEST_F(DoughStation, APinThatMeetsBothMarkersCountsSeveralStepsInOneMove) {
    startRolling();
    Dough* d = screen();
    // Stretched this far, the pin touches both markers at once, so each counted stroke at once
    // satisfies the next. The count stops at seven because the rolling is then over.
    d->rolling_pin->setScaleY(50.0f);
    host.down(100, 300);
    moveFinger(300);
    EXPECT_EQ(d->roll_count, 7);
    EXPECT_EQ(d->roll_phase, Dough::RollPhase::Rolled);
    EXPECT_TRUE(d->dough_stretch_5->visible());
}

TEST_F(DoughStation, FourStrokesUpFinishTheDoughAndNextOpensTheSauceStation) {
    startRolling();
    Dough* d = screen();
    host.down(100, 100);
    // Three rounds up and down make six strokes, and the last one up makes the seventh.
    for (int stroke = 0; stroke < 3; ++stroke) {
        moveFinger(415);
        moveFinger(185.54f);
    }
    moveFinger(415);
    EXPECT_EQ(d->roll_phase, Dough::RollPhase::Rolled);
    moveFinger(185.54f);
    EXPECT_EQ(d->roll_count, 7) << "drags after the rolling end do nothing";
    host.up(100, 185.54f);
    host.wait(1.6);
    EXPECT_EQ(d->next_button->position(), (engine::Vec2{701, 819}));
    EXPECT_FALSE(onCanvas(d->rolling_pin));
    // Leaves only what the tap on Next brings in the trace, so the whole lists can be compared.
    host.clearTrace();
    tapOn(d->next_button);
    EXPECT_EQ(d->roll_phase, Dough::RollPhase::Leaving);
    EXPECT_EQ(host.traceTexts("sound"), std::vector<std::string>{"save_sfx.mp3"});
    // The sound is traced with the tap itself, the new scene only after a frame.
    host.advanceFrames(1);
    EXPECT_EQ(host.traceTexts("scene"), std::vector<std::string>{"make_a_source_play_area"});
}

TEST_F(DoughStation, MoreSendsTheMoreGamesRequestInEveryPhase) {
    host.wait(1.0);
    const auto tapMore = [&] { tapOn(screen()->more_button); };
    tapMore();
    finishMixing();
    tapMore();
    tapOn(screen()->next_button);
    tapMore();
    host.wait(0.6);
    tapOn(screen()->rolling_pin);
    tapMore();
    EXPECT_EQ(screen()->roll_phase, Dough::RollPhase::Rolling);
    EXPECT_EQ(count("url", "Chartboost_othergames"), 4);
}

TEST_F(DoughStation, TheOverlayAsksForAnAdAndMovesAwayWhileTheRollingGoesOn) {
    startRolling();
    // Long enough for the overlay to ask for its ad and go; the stroke after it shows that the
    // rolling phase outlived it.
    host.wait(11.0);
    int adRequests = 0;
    for (const std::string& url : host.traceTexts("url")) adRequests += url.rfind("ca-app-pub-", 0) == 0;
    EXPECT_EQ(adRequests, 1);
    Dough* d = screen();
    host.down(100, 100);
    moveFinger(415);
    EXPECT_EQ(d->roll_count, 1);
}

TEST_F(DoughStation, ASecondVisitStartsFromZeroState) {
    promptStep(screen()->water_jug);
    host.engine().scenes().replaceScene(make_a_source_play_area::createScene());
    // A replaced scene needs a frame to take over, so the screen is fetched again only after the
    // second replacement.
    host.advanceFrames(1);
    host.engine().scenes().replaceScene(Dough::createScene());
    host.advanceFrames(1);
    Dough* d = screen();
    EXPECT_EQ(d->stage, 0);
    EXPECT_EQ(d->roll_phase, Dough::RollPhase::Mixing);
    EXPECT_EQ(d->water_jug->position(), (engine::Vec2{481.84f, 35}));
    EXPECT_EQ(d->water_pool->scaleX(), 0.0f);
}

}  // namespace
