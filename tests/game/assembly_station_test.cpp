// The assembly station on the virtual clock: the stage machine, sauce, pieces, panel, oven,
// grater and serving.
#include <engine/texture_cache.h>

#include <array>
#include <fstream>
#include <iterator>

#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Main_Screen.h"
#include "screens/globals.h"
#include "tests/game/assembly_fixture.h"
#include "tests/scratch_folder.h"

namespace {

using Assembly = Add_Sauce_4_play_area;

// Adds small helpers to the shared walk through the stages. Piece and item numbers in these tests
// count from 1 while the arrays count from 0, so piece n is family[n - 1].
class AssemblyStation : public AssemblyTest {
protected:
    void chooseCheese(engine::Sprite* plate) { tapOn(plate); }
    // Returns only what this one tap logged, in order. The trace is cleared first, so earlier taps
    // do not count; the clearing also loses them for any later count. The tap must log at least
    // its location line, since pop_back on an empty vector is undefined.
    std::vector<std::string> logsOfTap(engine::Vec2 at) {
        host.clearTrace();
        host.tap(at.x, at.y);
        auto logs = host.traceTexts("log");
        logs.pop_back();  // the touch-location line
        return logs;
    }
    static engine::Vec2 spot(const assembly::Pieces::PieceFamily& family, int n) { return family[n - 1]->position(); }
};

// Compares two screenshots pixel by pixel, so it covers the drawn picture and not just the
// stencil's own idea of what is painted.
TEST_F(AssemblyStation, PaintedSauceShowsExactlyWhereTheToolPassed) {
    Assembly* a = screen();
    // Saves a screenshot to the scratch folder, reads the file back and decodes it. Failures are
    // recorded as expectations and an empty or partial picture is still returned, so callers
    // assert its size before reading pixels.
    const auto shoot = [&](const char* name) {
        const std::string path = scratch::path(name);
        std::string error;
        EXPECT_TRUE(host.screenshot(scratch::folder().string(), name, error)) << error;
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Texture picture;
        EXPECT_TRUE(engine::decodePng(bytes, picture, error)) << error;
        return picture;
    };
    const auto pixel = [](const engine::Texture& t, int x, int y) {
        // Canvas y runs upwards but picture rows run downwards, so y is flipped: y = 266 is row
        // 757. With a width of 768, the pixel at x = 300 starts at byte (757 * 768 + 300) * 4 =
        // 2326704. Alpha is left out of the result.
        const std::size_t at = (static_cast<std::size_t>(1024 - 1 - y) * t.width + x) * 4;
        return std::array<int, 3>{t.rgba[at], t.rgba[at + 1], t.rgba[at + 2]};
    };
    const engine::Texture before = shoot("sauce_before.png");
    // Fixes the size that the 1024 in pixel depends on and keeps the probes within the array.
    ASSERT_EQ(before.rgba.size(), std::size_t{768} * 1024 * 4);
    const engine::Vec2 at = centreOf(a->sauce.sauce_tool);
    host.down(at.x, at.y);
    // The first move jumps from the tool's home to x = 290, which paints a slanted band; the
    // others follow the line y = 266 in steps of 10.
    for (int x = 290; x <= 460; x += 10) host.move(static_cast<float>(x), 266);
    host.up(460, 266);
    const engine::Texture after = shoot("sauce_after.png");
    ASSERT_EQ(after.rgba.size(), before.rgba.size());
    struct Probe {
        int x, y;
        bool painted;
    };
    // Inside the stroke (30 around y = 266) and on the tool's way to it from home, and well away
    // from both on the same pizza.
    const Probe probes[] = {{300, 266, true},  {373, 280, true},  {450, 250, true}, {400, 210, true},
                            {373, 330, false}, {300, 200, false}, {300, 340, false}};
    for (const Probe& p : probes) {
        // Looks for a change against the earlier picture, so the test does not depend on the
        // colour of the sauce.
        const bool changed = pixel(before, p.x, p.y) != pixel(after, p.x, p.y);
        EXPECT_EQ(changed, p.painted) << p.x << "," << p.y;
    }
}

// Pins the state that the later steps start from: pieces are already in place but fully
// transparent, and yellow pepper piece 33 is parked far off the canvas.
TEST_F(AssemblyStation, FreshScreenWaitsForSauceWithNextInPlace) {
    Assembly* a = screen();
    EXPECT_EQ(a->next_button->position(), (engine::Vec2{701, 819.49f}));
    // The tool blinks to invite a touch; the running action is that blinking.
    EXPECT_GT(a->sauce.sauce_tool->runningActionCount(), 0u);
    EXPECT_EQ(a->sauce.sauce_stencil->dotCount(), 0u);
    EXPECT_EQ(a->pieces.cheddar_pieces[0]->opacity(), 0);
    EXPECT_EQ(a->pieces.cheddar_pieces[0]->position(), (engine::Vec2{323.10f, 345.27f}));
    EXPECT_EQ(a->pieces.yellow_pepper_pieces[32]->position(), (engine::Vec2{20000, 20000}));
    EXPECT_EQ(a->decoration.hair_choices[9]->imageName(), "Panel_Hair_010.png");
    EXPECT_EQ(a->sauce.sauce_layer->position(), (engine::Vec2{371, 265}));
    EXPECT_EQ(a->sauce.sauce_layer->scaleX(), 1.0f);
}

// Follows one whole stroke, from the first dot under the finger to the tool's return.
TEST_F(AssemblyStation, SaucePaintsDotsUnderTheFingerAndTheToolGoesHome) {
    Assembly* a = screen();
    const engine::Vec2 home = a->sauce.sauce_tool->position();
    const engine::Vec2 at = centreOf(a->sauce.sauce_tool);
    host.down(at.x, at.y);
    EXPECT_EQ(a->sauce.state(), assembly::SaucePainting::State::Held);
    EXPECT_EQ(a->sauce.sauce_stencil->dotCount(), 1u);
    // A dot has a radius of 30: a point 29 away is covered, one 31 away is not.
    EXPECT_TRUE(a->sauce.sauce_stencil->covers({at.x + 29, at.y}));
    EXPECT_FALSE(a->sauce.sauce_stencil->covers({at.x + 31, at.y}));
    host.move(373, 266);
    host.move(700, 819);
    EXPECT_EQ(a->sauce.sauce_tool->position(), (engine::Vec2{700, 819}));
    EXPECT_EQ(a->stage, Assembly::Stage::Sauce) << "painting over Next does not press it";
    host.up(700, 819);
    EXPECT_EQ(a->sauce.state(), assembly::SaucePainting::State::AtHome);
    EXPECT_EQ(a->sauce.sauce_tool->position(), home);
    // The middle point was never sampled. It is halfway between the two moves, (373 + 700) / 2 =
    // 536.5 and (266 + 819) / 2 = 542.5, so it is covered only if the gap between samples is
    // filled.
    for (const engine::Vec2 painted : {engine::Vec2{373, 266}, engine::Vec2{536.5f, 542.5f}, engine::Vec2{700, 819}}) {
        EXPECT_TRUE(a->sauce.sauce_stencil->covers(painted)) << painted.x << "," << painted.y;
    }
    host.wait(0.5);
    EXPECT_EQ(a->sauce.sauce_tool->runningActionCount(), 0u) << "no more blinking once picked up";
}

// A host samples a fast finger far apart: 240 units in one move is a flick at 60 Hz.
TEST_F(AssemblyStation, AStrokePaintsAnUnbrokenBandHoweverFewItsSamples) {
    for (const int samples : {1, 2, 4, 60}) {
        SCOPED_TRACE(std::to_string(samples) + " samples");
        // A new scene for every round gives an empty stencil; otherwise the band of the round
        // before would hide gaps in this one. The replacement takes a frame, so the screen is
        // fetched after it.
        host.engine().scenes().replaceScene(Assembly::createScene());
        host.advanceFrames(1);
        Assembly* a = screen();
        const engine::Vec2 from = centreOf(a->sauce.sauce_tool);
        const engine::Vec2 way = {-240, 0};
        host.down(from.x, from.y);
        for (int i = 1; i <= samples; ++i) {
            // Splits the 240 units evenly: one sample is a single jump of 240, four are steps of
            // 60, sixty are steps of 4.
            const engine::Vec2 at = from + way * (static_cast<float>(i) / samples);
            host.move(at.x, at.y);
        }
        host.up(from.x + way.x, from.y);
        // The line and, 20 units to either side, the band along it.
        for (const float side : {-20.0f, 0.0f, 20.0f}) {
            int unpainted = 0;
            for (int unit = 0; unit <= 240; ++unit) {
                const engine::Vec2 at = from + way * (static_cast<float>(unit) / 240.0f) + engine::Vec2{0, side};
                if (!a->sauce.sauce_stencil->covers(at)) ++unpainted;
            }
            EXPECT_EQ(unpainted, 0) << "at " << side << " from the line";
        }
    }
}

// Uses two fingers: finger 0 keeps holding the tool while finger 1 taps Next.
TEST_F(AssemblyStation, NextWhileAFingerHoldsTheToolClosesTheSauceStep) {
    Assembly* a = screen();
    const engine::Vec2 at = centreOf(a->sauce.sauce_tool);
    host.down(at.x, at.y);
    const engine::Vec2 nextAt = centreOf(a->next_button);
    host.down(nextAt.x, nextAt.y, 1);
    host.up(nextAt.x, nextAt.y, 1);
    EXPECT_EQ(a->stage, Assembly::Stage::Cheese);
    EXPECT_EQ(a->sauce.state(), assembly::SaucePainting::State::Closed);
    // Finger 0 is still down when the step closes. Its move and release must neither paint nor
    // bring the tool home, so the tool stays parked and the one dot from the first press is all
    // there is.
    host.move(300, 300);
    host.up(300, 300);
    EXPECT_EQ(a->sauce.sauce_tool->position(), (engine::Vec2{2000, 2000}));
    EXPECT_FALSE(a->sauce.sauce_tool->visible());
    EXPECT_EQ(a->sauce.sauce_stencil->dotCount(), 1u);
}

// The trace is cleared just before the tap, so the counts of one show that entering the stage runs
// its checks and its sound a single time.
TEST_F(AssemblyStation, NextIntoCheeseShowsFreshPlatesAndRunsTheCheeseChecksOnce) {
    host.clearTrace();
    next();
    Assembly* a = screen();
    EXPECT_TRUE(a->pieces.cheddar_plate->visible());
    EXPECT_EQ(count("log", "1111"), 1);
    EXPECT_EQ(count("sound", "save_sfx.mp3"), 1);
}

TEST_F(AssemblyStation, EachCheeseLaysItsOwnPiecesWithItsOwnLogLines) {
    reachStage(Assembly::Stage::Cheese);
    Assembly* a = screen();
    // What one cheese is expected to do. The log lines are templates: the two that carry a number
    // are rewritten in the loop to match the actual z-order and piece.
    struct Case {
        engine::Sprite* plate;
        assembly::Pieces::PieceFamily& pieces;
        std::vector<std::string> logs;  // with the top z-order 1 and piece 7 on spot 7
        bool setsPassValue;
    };
    const Case cases[] = {
        {a->pieces.cheddar_plate, a->pieces.cheddar_pieces, {"1111", "var_1---->%", "pass_value-->>>7"}, true},
        {a->pieces.fontina_plate, a->pieces.fontina_pieces, {"1111", "var_1---->%", "quorb"}, false},
        {a->pieces.mozarella_plate, a->pieces.mozarella_pieces, {"1111", "quorb"}, false},
        {a->pieces.buratta_plate, a->pieces.buratta_pieces, {"1111", "quorb"}, false},
        {a->pieces.ricotta_plate, a->pieces.ricotta_pieces, {"1111", "quorb"}, false},
    };
    for (const Case& c : cases) {
        chooseCheese(c.plate);
        EXPECT_EQ(c.plate->opacity(), 150);
        // Both globals start at -1, a value no piece has, so it shows when a cheese leaves them
        // alone.
        pass_value = pass_chack = -1;
        // The lowest-numbered piece whose box holds spot 7's centre.
        int expected = 1;
        while (!c.pieces[expected - 1]->boundingBox().contains(spot(c.pieces, 7))) ++expected;
        std::vector<std::string> logs = logsOfTap(spot(c.pieces, 7));
        std::vector<std::string> want = c.logs;
        for (std::string& line : want) {
            // Read after the tap, since laying a piece raises the top z-order and the lines must
            // carry the new value.
            if (line == "var_1---->%") line = "var_1---->" + std::to_string(a->topZ());
            if (line == "pass_value-->>>7") line = "pass_value-->>>" + std::to_string(expected);
        }
        EXPECT_EQ(logs, want) << c.pieces[0]->name();
        EXPECT_EQ(c.pieces[expected - 1]->opacity(), 255);
        EXPECT_EQ(c.pieces[expected - 1]->zOrder(), a->topZ());
        // Only cheddar writes the number of the piece; after the other four both globals must
        // still be -1.
        EXPECT_EQ(pass_value, c.setsPassValue ? expected : -1);
        EXPECT_EQ(pass_chack, pass_value);
    }
}

// Sweeps a grid of 38 rows by 42 columns over the pizza and checks every tap against the boxes of
// all 50 cheddar pieces.
TEST_F(AssemblyStation, OnlyTheLowestNumberedPieceUnderATapIsLaidAndNeverPastSpot32) {
    reachStage(Assembly::Stage::Cheese);
    Assembly* a = screen();
    chooseCheese(a->pieces.cheddar_plate);
    const engine::Sprite* plates[] = {a->pieces.cheddar_plate, a->pieces.fontina_plate, a->pieces.mozarella_plate,
                                      a->pieces.buratta_plate, a->pieces.ricotta_plate};
    for (int y = 140; y <= 400; y += 7) {
        for (int x = 230; x <= 520; x += 7) {
            // A plate under the finger would change the cheese.
            const auto onPlate = [&](const engine::Sprite* plate) {
                return plate->boundingBox().contains({float(x), float(y)});
            };
            if (std::any_of(std::begin(plates), std::end(plates), onPlate)) continue;
            // Opacity 255 marks a laid piece, so comparing the counts before and after a tap tells
            // how many it added.
            int before = 0;
            for (int n = 1; n <= 50; ++n) before += a->pieces.cheddar_pieces[n - 1]->opacity() == 255;
            host.tap(static_cast<float>(x), static_cast<float>(y));
            int lowest = 0;
            // Walks down from 50, so the last match to be stored is the lowest number.
            for (int n = 50; n >= 1; --n) {
                if (a->pieces.cheddar_pieces[n - 1]->boundingBox().contains({float(x), float(y)})) lowest = n;
            }
            int after = 0;
            for (int n = 1; n <= 50; ++n) after += a->pieces.cheddar_pieces[n - 1]->opacity() == 255;
            if (lowest) {
                EXPECT_EQ(a->pieces.cheddar_pieces[lowest - 1]->zOrder(), a->topZ());
            }
            // Zero is allowed, because the tap may hit nothing or a piece that is already laid.
            EXPECT_LE(after - before, 1);
        }
    }
    // Pieces 33 to 50 exist but stay transparent after the whole sweep.
    for (int n = 33; n <= 50; ++n) EXPECT_EQ(a->pieces.cheddar_pieces[n - 1]->opacity(), 0) << n;
}

// Laying is counted through the top z-order: it is still 0 after the tap without a choice, and
// then goes up by one for each lay.
TEST_F(AssemblyStation, ATapBeforeAnyChoiceLaysNothingAndALaidPieceLaidAgainRises) {
    reachStage(Assembly::Stage::Cheese);
    Assembly* a = screen();
    host.tap(spot(a->pieces.cheddar_pieces, 10).x, spot(a->pieces.cheddar_pieces, 10).y);
    EXPECT_EQ(a->topZ(), 0);
    chooseCheese(a->pieces.cheddar_plate);
    const engine::Vec2 at = spot(a->pieces.cheddar_pieces, 1);
    host.tap(at.x, at.y);
    host.tap(spot(a->pieces.cheddar_pieces, 2).x, spot(a->pieces.cheddar_pieces, 2).y);
    host.tap(at.x, at.y);
    EXPECT_EQ(a->topZ(), 3);
    // The third tap hits piece 1 again and lifts it from 1 to 3, over piece 2.
    EXPECT_EQ(a->pieces.cheddar_pieces[0]->zOrder(), 3);
    // Three lays, three sounds: neither the tap before the choice nor the choice itself makes this
    // one.
    EXPECT_EQ(count("sound", "Change_Sound.mp3"), 3);
}

// Starts every test at the toppings stage, where the decoration panel is in use.
class PanelTest : public AssemblyStation {
protected:
    void SetUp() override {
        AssemblyStation::SetUp();
        reachStage(Assembly::Stage::Toppings);
    }
    // Gives the numbers, from 1, of the items now on the canvas. Items on other pages or tabs are
    // parked outside it, so the list is what the panel shows.
    std::vector<int> itemsInSlots(assembly::DecorationPanel::ChoiceSet& set) {
        std::vector<int> shown;
        for (int n = 1; n <= 10; ++n) {
            if (onCanvas(set[n - 1])) shown.push_back(n);
        }
        return shown;
    }
};

// Ten items at four a page make pages 0, 1 and 2, the last with two items. Back is parked on the
// first page and the next arrow on the last, so paging cannot run past either end.
TEST_F(PanelTest, PagingGivesFourItemsAPageAndBack) {
    Assembly* a = screen();
    EXPECT_TRUE(itemsInSlots(a->decoration.hair_choices).empty()) << "nothing on the panel before a tab is tapped";
    tapOn(a->decoration.hair_tab);
    EXPECT_EQ(itemsInSlots(a->decoration.hair_choices), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(onCanvas(a->decoration.panel_back));
    tapOn(a->decoration.panel_next);
    EXPECT_EQ(itemsInSlots(a->decoration.hair_choices), (std::vector<int>{5, 6, 7, 8}));
    tapOn(a->decoration.panel_next);
    EXPECT_EQ(itemsInSlots(a->decoration.hair_choices), (std::vector<int>{9, 10}));
    EXPECT_FALSE(onCanvas(a->decoration.panel_next));
    tapOn(a->decoration.panel_back);
    EXPECT_EQ(itemsInSlots(a->decoration.hair_choices), (std::vector<int>{5, 6, 7, 8}));
    tapOn(a->decoration.panel_back);
    EXPECT_EQ(itemsInSlots(a->decoration.hair_choices), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(a->decoration.page(), 0);
}

TEST_F(PanelTest, SwitchingTabsParksTheOtherItemsAndKeepsTheChosenVegetable) {
    Assembly* a = screen();
    tapOn(a->decoration.vegetables_tab);
    tapOn(a->pieces.mushroom_icon);
    EXPECT_EQ(a->pieces.mushroom_icon->opacity(), 150);
    // Leaves the first page on purpose: the mouth tab must still open with its items 1 to 4.
    tapOn(a->decoration.panel_next);
    tapOn(a->decoration.mouth_tab);
    EXPECT_EQ(itemsInSlots(a->decoration.mouth_choices), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(onCanvas(a->pieces.pineapple_icon));
    // The highlight goes, but the choice itself stays. The tap on spot 5 below lays a mushroom
    // without the icon being tapped again.
    EXPECT_EQ(a->pieces.mushroom_icon->opacity(), 255);
    tapOn(a->decoration.vegetables_tab);
    const engine::Vec2 at = spot(a->pieces.mushroom_pieces, 5);
    host.tap(at.x, at.y);
    EXPECT_EQ(a->topZ(), 1);
    EXPECT_EQ(count("log", "var_111111---->>>1"), 1);
}

// Hair is chosen, then a mouth, then hair again; each choice must rise above the other, so neither
// part has a fixed place in the drawing order.
TEST_F(PanelTest, TheLatestFaceChoiceDrawsOnTop) {
    Assembly* a = screen();
    tapOn(a->decoration.hair_tab);
    tapOn(a->decoration.hair_choices[2]);
    EXPECT_EQ(a->decoration.hair->imageName(), "Hair_03.png");
    EXPECT_EQ(a->decoration.hair_choices[2]->opacity(), 150);
    // Any touch clears the highlight, even one that chooses nothing.
    host.tap(384, 700);
    EXPECT_EQ(a->decoration.hair_choices[2]->opacity(), 255) << "the highlight lasts one touch";
    tapOn(a->decoration.mouth_tab);
    // Two pages on, since mouth 10 is parked until the third page is shown.
    tapOn(a->decoration.panel_next);
    tapOn(a->decoration.panel_next);
    tapOn(a->decoration.mouth_choices[9]);
    EXPECT_EQ(a->decoration.mouth->imageName(), "Mouth_Use_010.png");
    EXPECT_GT(a->decoration.mouth->zOrder(), a->decoration.hair->zOrder());
    tapOn(a->decoration.hair_tab);
    tapOn(a->decoration.hair_choices[0]);
    EXPECT_GT(a->decoration.hair->zOrder(), a->decoration.mouth->zOrder());
    EXPECT_EQ(count("log", "hair_usew"), 2);
    EXPECT_EQ(count("log", "mouth_panel"), 1);
}

// Taps on both sides of the two-second mark: at 1.9 seconds the button ignores the tap, and after
// another 0.2 it takes it. An early tap must not spoil the later one.
TEST_F(AssemblyStation, TheOvenButtonArmsAfterTwoSeconds) {
    reachStage(Assembly::Stage::Oven);
    Assembly* a = screen();
    host.wait(1.9);
    tapOn(a->oven.oven_button);
    EXPECT_EQ(a->oven.buttonState(), assembly::Oven::Button::NotArmed);
    // This is where Next stands in other stages, so an unparked Next would be pressed here.
    host.tap(701, 819);
    EXPECT_EQ(a->stage, Assembly::Stage::Oven) << "Next is parked while baking";
    host.wait(0.2);
    tapOn(a->oven.oven_button);
    EXPECT_EQ(a->oven.buttonState(), assembly::Oven::Button::Pressed);
    EXPECT_FALSE(a->oven.oven_fire->visible());
    EXPECT_FALSE(a->oven.oven_door_closed->visible());
    EXPECT_EQ(a->next_button->position(), (engine::Vec2{701, 819}));
}

TEST_F(AssemblyStation, GratingBringsNextBackAfterElevenAndAHalfSeconds) {
    reachStage(Assembly::Stage::Grater);
    Assembly* a = screen();
    tapOn(a->grater.grater_button);
    // The position is compared exactly, so the wait ends only when Next is fully back. The
    // tolerance below is two frames at 60 a second.
    const double took = waitUntil([&] { return a->next_button->position() == engine::Vec2{701, 819}; }, 20);
    EXPECT_NEAR(took, 11.5, 1.0 / 30);
    EXPECT_EQ(a->grater.cheese_block->imageName(), "Cheese_04.png");
    EXPECT_FALSE(a->grater.cheese_block->visible());
    EXPECT_FLOAT_EQ(a->grater.grated_cheese->scaleX(), 1.0f);
    EXPECT_FALSE(onCanvas(a->grater.grater));
}

TEST_F(AssemblyStation, ServingButtonsCycleFiveLooksFromTheFirstUnderTheAdOverlay) {
    reachStage(Assembly::Stage::Serving);
    // Selects the route by which the overlay asks for the assembly ad and later moves off.
    EXPECT_EQ(Which_View, 4);
    host.wait(1.0);
    Assembly* a = screen();
    // In drawing order, so the last child is the topmost.
    const auto children = a->sortedChildren();
    // Only the chef who tosses dough while the bar fills is drawn over it.
    ASSERT_GE(children.size(), 2u);
    ASSERT_EQ(children[children.size() - 2]->kindName(), std::string("Loading_Ad_Screen"))
        << "the overlay lies over everything";
    EXPECT_EQ(children.back()->name(), "wait_chef");
    // The first tap shows look 1 and not look 2, and the sixth wraps round from 5 to 1. The taps
    // reach the button although the overlay lies above it.
    const char* expected[] = {"Glass_Drink_01.png", "Glass_Drink_02.png", "Glass_Drink_03.png",
                              "Glass_Drink_04.png", "Glass_Drink_05.png", "Glass_Drink_01.png"};
    for (const char* image : expected) {
        tapOn(a->serving.glass_button);
        EXPECT_EQ(a->serving.glass->imageName(), image);
    }
    // The napkin keeps its look, so the glass button changes the glass alone.
    EXPECT_EQ(a->serving.napkin->imageName(), "Napkin_03.png");
    // Gives the button's tap animation time to settle at its resting scale.
    host.wait(0.5);
    EXPECT_FLOAT_EQ(a->serving.glass_button->scaleX(), 0.7f);
}

TEST_F(AssemblyStation, TheFinaleBringsHomeWhichLeadsToTheMenu) {
    reachStage(Assembly::Stage::Serving);
    host.clearTrace();
    next();
    Assembly* a = screen();
    EXPECT_EQ(a->stage, Assembly::Stage::Finale);
    // The whole list is compared, so an extra sound or another order fails as well.
    EXPECT_EQ(host.traceTexts("sound"),
              (std::vector<std::string>{"save_sfx.mp3", "kids_arrive.mp3", "Camera_Shutter.mp3"}));
    ASSERT_NE(a->serving.finale_stars, nullptr);
    EXPECT_EQ(a->serving.finale_stars->zOrder(), 500);
    host.wait(2.0);
    tapOn(a->home_button);
    // Replacing the scene takes a frame; before that the assembly station is still the running
    // screen.
    host.advanceFrames(1);
    EXPECT_NE(host.screen<Main_Screen>(), nullptr);
}

// Next is tapped 0.2 seconds after the serving stage begins, while its buttons are still sliding
// in.
TEST_F(AssemblyStation, ADoubleTapIntoTheFinaleKeepsNextAndTheServingButtonsParked) {
    reachStage(Assembly::Stage::Serving);
    host.wait(0.2);
    next();
    Assembly* a = screen();
    ASSERT_EQ(a->stage, Assembly::Stage::Finale);
    // Long enough for an unstopped move-in to finish and carry the buttons back onto the canvas.
    host.wait(1.0);
    for (engine::Sprite* parked : {a->next_button, a->serving.decoration_button, a->serving.glass_button,
                                   a->serving.napkin_button, a->serving.straw_button}) {
        EXPECT_FALSE(onCanvas(parked)) << parked->name() << " came back with the serving move-in";
    }
}

// Twice as wide as the design: width factor 2, height factor 1, mean factor 1.5.
class WideAssembly : public AssemblyStation {
protected:
    void configure() override { host.engine().scenes().view()->setDesignResolution({1536, 1024}); }
    static void expectScale(const engine::Node* node, float x, float y) {
        EXPECT_FLOAT_EQ(node->scaleX(), x) << node->name();
        EXPECT_FLOAT_EQ(node->scaleY(), y) << node->name();
    }
};

TEST_F(WideAssembly, SpritesStretchByEachFactorScaleToActionsUseTheMeanAndPixelOffsetsStayPlain) {
    Assembly* a = screen();
    // The design position 701 doubles to 1402, while the height stays as it was.
    EXPECT_EQ(a->next_button->position(), (engine::Vec2{1402, 819.49f}));
    expectScale(a->next_button, 2, 1);
    // The button's own scale of 0.9 is multiplied by each factor: 0.9 * 2 = 1.8 across and 0.9 * 1
    // up.
    expectScale(a->more_button, 1.8f, 0.9f);
    expectScale(a->pieces.cheddar_pieces[0], 2, 1);
    EXPECT_EQ(a->sauce.sauce_layer->position(), (engine::Vec2{742, 265}));
    // The layer is moved by the factors but not stretched.
    expectScale(a->sauce.sauce_layer, 1, 1);

    const engine::Vec2 tool = centreOf(a->sauce.sauce_tool);
    host.down(tool.x, tool.y);
    // x = 880 lies beyond the design width of 768, so a stencil limited to the design size would
    // miss it.
    host.move(880, 265);
    host.up(880, 265);
    EXPECT_TRUE(a->sauce.sauce_stencil->covers({880, 265})) << "the sauce paints across the whole wide canvas";

    reachStage(Assembly::Stage::Oven);
    // Parking uses plain pixels; with the width factor applied, x would be 4000.
    EXPECT_EQ(a->next_button->position(), (engine::Vec2{2000, 2000})) << "parked in pixels";
    host.wait(2.1);
    tapOn(a->oven.oven_button);
    EXPECT_EQ(a->next_button->position(), (engine::Vec2{1402, 819}));

    next();
    tapOn(a->grater.grater_button);
    host.wait(11.5);
    // A scale-to action ends at its target times the mean factor, here 1 * 1.5 on both axes, where
    // a plain sprite gets 2 by 1.
    expectScale(a->grater.grated_cheese, 1.5f, 1.5f);
    // The start is scaled and the distance is not: 937.72 - 1200 = -262.28.
    EXPECT_FLOAT_EQ(a->grater.grater->position().x, 2 * 468.86f - 1200) << "the grater leaves by 1200 pixels";

    next();
    host.wait(1.0);
    tapOn(a->serving.glass_button);
    host.wait(0.5);
    // The resting scale of 0.7 times the mean factor: 0.7 * 1.5 = 1.05.
    expectScale(a->serving.glass_button, 1.05f, 1.05f);
}

}  // namespace
