// The sauce station on the virtual clock: tool order and timings, stirring, Next to the ad scene.
#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/globals.h"
#include "screens/make_a_source_play_area.h"
#include "tests/game/station_fixture.h"

namespace {

using Sauce = make_a_source_play_area;
// One frame at 60 frames per second, the finest step at which waitUntil can notice a change.
constexpr double kFrame = 1.0 / 60.0;

// Each tool moves the stage on by two: the tap makes it odd while the tool works, and the end of
// the work makes it even, ready for the next tool. Seven tools therefore end at stage 14.
class SauceStation : public StationTest<Sauce> {
protected:
    std::vector<engine::Sprite*> toolsInOrder() {
        Sauce* s = screen();
        return {s->tomato_plate, s->garlic, s->pepper_box, s->salt_box, s->oregano_box, s->oil_bottle, s->spoon};
    }
    // Next starts outside the canvas, so the last wait gives it time to arrive before a test taps
    // it.
    void finishSauce() {
        for (engine::Sprite* tool : toolsInOrder()) promptStep(tool);
        host.wait(1.2);
    }
};

TEST_F(SauceStation, FreshScreenShowsAnEmptyBowlAndTheBlinkingTomato) {
    Sauce* s = screen();
    EXPECT_GT(s->tomato_plate->runningActionCount(), 0u);
    EXPECT_EQ(s->pepper_box->zOrder(), 4);
    EXPECT_EQ(s->tomato_powder->opacity(), 0);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(s->garlic_powder[n]->opacity(), 0);
        // The flakes are hidden by zero scale, not by opacity like the powders, because they
        // appear by growing.
        EXPECT_EQ(s->parmesan_flakes[n]->scaleX(), 0.0f);
        EXPECT_EQ(s->parmesan_flakes[n]->position(), s->pepper_powder[n]->position());
    }
    EXPECT_EQ(s->garlic_powder[2]->imageName(), "Garlic_Powder_03.png");
    for (engine::Sprite* sauce : s->sauce) EXPECT_FALSE(sauce->visible());
    EXPECT_FALSE(onCanvas(s->next_button));
}

TEST_F(SauceStation, PromptTapsFinishTheSauceIn28Seconds) {
    // Seconds per tool in tapping order. They add up to 2.0 + 2.7 + 2.7 + 3 x 5.4 + 4.5 = 28.1,
    // the total checked below.
    const double expected[] = {2.0, 2.7, 2.7, 5.4, 5.4, 5.4, 4.5};
    double total = 0;
    int step = 0;
    for (engine::Sprite* tool : toolsInOrder()) {
        const double took = promptStep(tool);
        // The wait looks once per frame, so a step may read up to one frame off, and the tiny
        // extra absorbs floating-point rounding.
        EXPECT_NEAR(took, expected[step++], kFrame + 1e-6) << tool->name();
        total += took;
    }
    EXPECT_NEAR(total, 28.1, 2 * kFrame);
    Sauce* s = screen();
    EXPECT_EQ(s->stage, 14);
    EXPECT_EQ(s->sauce[0]->imageName(), "Sauce_05.png");
    host.wait(1.2);
    EXPECT_EQ(s->next_button->position(), (engine::Vec2{701, 819}));
    int effects = 0;
    // Adds one for each child with that name. The effects of all seven tools are still children at
    // the end, so none of them removes an earlier one.
    for (const engine::Node* child : s->sortedChildren()) effects += child->name() == "tool_particle";
    EXPECT_EQ(effects, 7);
}

TEST_F(SauceStation, TheFirstThreeToolsEmptyWhereTheyStandAndTheTiltedThreePour) {
    Sauce* s = screen();
    // One row per pouring tool. For garlic, the pour point 680, 353 with a rise of 500 gives the
    // resting point 680 - 800 = -120 and 353 + 500 = 853, left of the canvas.
    struct Step {
        engine::Sprite* tool;
        double settled;  // seconds after the tap when the tool stands at its pour point
        engine::Vec2 pourAt;
        float tilt;
        std::vector<engine::Sprite*> adds;  // what shows in the bowl by the end of the step
        engine::Vec2 restsAt;               // 800 to the left of the pour point, up by the tool's rise
    };
    const Step steps[] = {
        {s->tomato_plate, 0.45, {454, 333}, 0, {s->tomato_powder}, {-346, 633}},
        {s->garlic, 0.75, {680, 353}, 0, {s->garlic_powder[0], s->garlic_powder[1], s->garlic_powder[2]}, {-120, 853}},
        {s->pepper_box,
         0.75,
         {457, 132},
         0,
         {s->pepper_powder[0], s->pepper_powder[1], s->pepper_powder[2]},
         {-343, 682}},
        {s->salt_box, 0.75, {269, 360}, -65, {s->salt_heap}, {-531, 760}},
        {s->oregano_box,
         0.75,
         {274.18f, 324.31f},
         -40,
         {s->parmesan_flakes[0], s->parmesan_flakes[1], s->parmesan_flakes[2]},
         {-525.82f, 674.31f}},
        {s->oil_bottle, 0.75, {265, 342}, -45, {s->oil_pool}, {-535, 742}},
    };
    for (const Step& step : steps) {
        // Read before the tap, because the tap itself already adds one and the wait below needs
        // the value from before it.
        const int stage = s->stage;
        tapOn(step.tool);
        host.wait(step.settled);
        EXPECT_EQ(step.tool->position(), step.pourAt) << step.tool->name();
        EXPECT_FLOAT_EQ(step.tool->rotation(), step.tilt) << step.tool->name();
        waitUntil([&] { return s->stage == stage + 2; });
        EXPECT_EQ(step.tool->position(), step.restsAt) << step.tool->name();
        EXPECT_FLOAT_EQ(step.tool->rotation(), 0.0f) << step.tool->name();
        for (engine::Sprite* added : step.adds) {
            EXPECT_EQ(added->opacity(), 255) << added->name();
            EXPECT_FLOAT_EQ(added->scaleX(), 1.0f) << added->name();
        }
    }
    // The falling drops are seen only during the pour, so all three must be hidden once their
    // tools have finished.
    for (engine::Sprite* drop : {s->salt_drop, s->oregano_drop, s->oil_drop}) EXPECT_FALSE(drop->visible());
}

TEST_F(SauceStation, GarlicPowdersAndOreganoFlakesArriveOneAfterAnother) {
    Sauce* s = screen();
    promptStep(s->tomato_plate);
    tapOn(s->garlic);
    // Checked with no wait after the tap: the first powder does not fade in over time as the last
    // one does.
    EXPECT_EQ(s->garlic_powder[0]->opacity(), 255);
    host.wait(0.5);
    EXPECT_EQ(s->garlic_powder[1]->opacity(), 255);
    EXPECT_LT(s->garlic_powder[2]->opacity(), 255);
    host.wait(0.3);
    EXPECT_EQ(s->garlic_powder[2]->opacity(), 255);
    waitUntil([&] { return s->stage == 4; });
    promptStep(s->pepper_box);
    promptStep(s->salt_box);

    // The flakes grow for 1 s each, from 0.7 s, 1.7 s and 2.7 s after the tap.
    tapOn(s->oregano_box);
    // Expected scales at 1.7 s, 2.7 s and 3.7 s after the tap, when one flake has just finished
    // and the next is about to start. At a steady rate a flake grows 1/60, about 0.017, per frame,
    // so the 0.02 tolerance allows one frame of drift.
    const float full[][3] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
    host.wait(0.7);
    for (const auto& row : full) {
        host.wait(1.0);
        for (int n = 0; n < 3; ++n) EXPECT_NEAR(s->parmesan_flakes[n]->scaleX(), row[n], 0.02) << "flake " << n + 1;
    }
}

TEST_F(SauceStation, OutOfTurnAndRepeatedTapsDoNothing) {
    Sauce* s = screen();
    tapOn(s->garlic);
    EXPECT_EQ(s->stage, 0);
    tapOn(s->tomato_plate);
    tapOn(s->tomato_plate);
    EXPECT_EQ(s->stage, 1);
    tapOn(s->garlic);
    EXPECT_EQ(s->stage, 1);
    // The early garlic tap, the second tomato tap and the garlic tap at stage 1 are all silent, so
    // only the accepted tomato tap clicks.
    EXPECT_EQ(count("sound", "Button_Click.mp3"), 1);
    // The length of the tomato's step, which takes the stage from 1 to 2 and makes garlic the tool
    // in turn.
    host.wait(2.0);
    tapOn(s->garlic);
    EXPECT_EQ(s->stage, 3);
}

TEST_F(SauceStation, ATouchInMoreAndTheCurrentToolFiresBoth) {
    Sauce* s = screen();
    host.wait(1.0);
    // Stand the tomato plate over the More button so one touch lies in both boxes.
    s->tomato_plate->setPosition(s->more_button->position());
    // Aims at the centre of More's box, which the moved plate now covers as well. Neither handler
    // may keep the touch from the other.
    tapOn(s->more_button);
    EXPECT_EQ(count("url", "Chartboost_othergames"), 1);
    EXPECT_EQ(s->stage, 1);
}

TEST_F(SauceStation, OnlyTheFirstNextTapCountsAndTheRoadLeadsToAssembly) {
    finishSauce();
    Sauce* s = screen();
    // Clears what making the sauce left in the trace, so the counts below belong to the two Next
    // taps and what follows them.
    host.clearTrace();
    tapOn(s->next_button);
    // No frame passes between the taps, so the sauce screen is still there to receive the second
    // one and has to ignore it by itself.
    tapOn(s->next_button);
    EXPECT_EQ(Which_View, 3);
    EXPECT_TRUE(s->next_tapped);
    EXPECT_EQ(count("sound", "save_sfx.mp3"), 1);
    host.advanceFrames(1);
    EXPECT_EQ(host.traceTexts("scene"), std::vector<std::string>{"Loading_Ad_Screen"});
    // If assembly never opens, waitUntil gives up after 15 s and returns -1, which fails the check
    // below instead of hanging.
    const double took = waitUntil([&] { return host.screen<Add_Sauce_4_play_area>() != nullptr; }, 15);
    EXPECT_NEAR(took, 10.1, 0.2);
    int adRequests = 0;
    // rfind with position 0 can match only at the start, so this counts the urls that begin with
    // the prefix.
    for (const std::string& url : host.traceTexts("url")) adRequests += url.rfind("ca-app-pub-", 0) == 0;
    EXPECT_EQ(adRequests, 1);
}

}  // namespace
