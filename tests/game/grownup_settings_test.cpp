// The grown-ups' settings on the virtual clock: the hint's delay, easy touch's taps in place of drags,
// and calm motion's stiller hand, gentler wobble, softer flash and photo that fades in place.
#include "screens/grownup_settings.h"

#include <pizza-kitchen/host/start.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "tests/game/assembly_fixture.h"
#include "tests/game/station_fixture.h"

namespace {

using Dough = Choose_Dough_Play_Area;
using Assembly = Add_Sauce_4_play_area;
constexpr double kFrame = 1.0 / 60.0;

bool handShown(const kitchen::StationScreen& station) {
    return station.guide.hint_hand != nullptr && station.guide.hint_hand->visible();
}

std::string replayText(const std::string& name) {
    std::ifstream file(std::string(PK_SOURCE_DIR) + "/replays/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The settings outlive a game, as a host's do: every test here starts and ends with the defaults.
template <class Base>
class WithSettings : public Base {
protected:
    void TearDown() override { kitchen::grownupSettings() = {}; }
    void set(const char* name, const char* value) { ASSERT_EQ(pizza_kitchen_set_setting(name, value), 1); }
};

class HintDelay : public WithSettings<StationTest<Dough>> {};

TEST_F(HintDelay, TheHandComesAfterTheChosenIdleSecondsOrNever) {
    const struct {
        const char* value;
        double seconds;  // 0: never
    } cases[] = {{"10", 10}, {"20", 20}, {"5", 5}, {"off", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        set("hint-delay", c.value);
        host.tap(700, 600);  // nothing there: a touch starts a new idle spell
        if (c.seconds == 0) {
            host.wait(60);
            EXPECT_FALSE(handShown(*screen())) << "no hand after a minute";
            continue;
        }
        host.wait(c.seconds - 2 * kFrame);
        EXPECT_FALSE(handShown(*screen())) << "not before";
        host.wait(2 * kFrame);
        EXPECT_TRUE(handShown(*screen()));
    }
}

TEST_F(HintDelay, TheHostCallRefusesWhatItDoesNotKnowAndChangesNothing) {
    const struct {
        const char* name;
        const char* value;
    } refused[] = {
        {"hint-delay", "7"}, {"hint-delay", nullptr}, {nullptr, "on"}, {"Easy-Touch", "on"}, {"easy-touch", ""}};
    for (const auto& c : refused) {
        EXPECT_EQ(pizza_kitchen_set_setting(c.name, c.value), 0) << (c.name ? c.name : "null");
    }
    EXPECT_EQ(kitchen::settingWords(kitchen::grownupSettings()),
              (std::vector<std::string>{"hint-delay 5", "easy-touch off", "calm-motion off"}));
}

class CalmMotion : public WithSettings<StationTest<Dough>> {
protected:
    // The hand's position, scale and opacity over its first two seconds on the jug.
    struct HandPath {
        float farthest = 0;  // from where it comes to rest
        float smallestScale = 1e9f, largestScale = 0;
        int dimmest = 255;
    };
    HandPath handOverTwoSeconds() {
        waitUntil([&] { return handShown(*screen()); });
        const engine::Sprite& hand = *screen()->guide.hint_hand;
        std::vector<engine::Vec2> positions;
        HandPath path;
        for (int frame = 0; frame < 120; ++frame) {
            positions.push_back(hand.position());
            path.smallestScale = std::min(path.smallestScale, hand.scaleX());
            path.largestScale = std::max(path.largestScale, hand.scaleX());
            if (frame > 30) path.dimmest = std::min<int>(path.dimmest, hand.opacity());
            host.advanceFrames(1);
        }
        for (engine::Vec2 p : positions) {
            path.farthest = std::max(path.farthest, std::hypot(p.x - hand.position().x, p.y - hand.position().y));
        }
        return path;
    }
    // The largest swing of the flour box, tapped before its turn, from its rotation at rest.
    float wobbleSwing() {
        engine::Sprite* box = screen()->flour_box;
        const float rest = box->rotation();
        tapOn(box);
        float swing = 0;
        for (int frame = 0; frame < 40; ++frame) {
            host.advanceFrames(1);
            swing = std::max(swing, std::abs(box->rotation() - rest));
        }
        EXPECT_EQ(box->rotation(), rest);
        return swing;
    }
};

TEST_F(CalmMotion, TheHandStandsStillAndDimsInsteadOfGlidingAndPressing) {
    const HandPath lively = handOverTwoSeconds();
    EXPECT_GT(lively.farthest, 100) << "the hand glides in";
    EXPECT_LT(lively.smallestScale, lively.largestScale) << "and presses";
    EXPECT_EQ(lively.dimmest, 255);

    set("calm-motion", "on");
    host.tap(700, 600);
    const HandPath calm = handOverTwoSeconds();
    EXPECT_EQ(calm.farthest, 0) << "it shows where it points";
    EXPECT_EQ(calm.smallestScale, calm.largestScale);
    EXPECT_LT(calm.dimmest, 160) << "its press is a dimming";
}

TEST_F(CalmMotion, AnEarlyToolWobblesGently) {
    EXPECT_GT(wobbleSwing(), 5.0f);
    set("calm-motion", "on");
    const float calm = wobbleSwing();
    EXPECT_GT(calm, 0.5f) << "the tap still gets an answer";
    EXPECT_LE(calm, 2.0f);
}

class CalmKeepsake : public WithSettings<AssemblyTest> {};

// The sauce tool's stroke onto the pizza, shown calmly: the hand fades out at the tool and in at the
// pizza, and is never anywhere between.
TEST_F(CalmKeepsake, TheHandShowsAStrokeByFadingFromItsStartToItsEnd) {
    set("calm-motion", "on");
    const Assembly* a = screen();
    ASSERT_GE(waitUntil([&] { return handShown(*a); }), 0.0);
    const engine::Sprite& hand = *a->guide.hint_hand;
    const engine::Vec2 start = hand.position(), end = centreOf(a->pizza_dough);
    bool reachedEnd = false;
    for (int frame = 0; frame < 240; ++frame) {
        const engine::Vec2 at = hand.position();
        const bool atEnd = at == end;
        EXPECT_TRUE(at == start || atEnd) << frame << ": " << at.x << ", " << at.y;
        reachedEnd = reachedEnd || atEnd;
        host.advanceFrames(1);
    }
    EXPECT_TRUE(reachedEnd);
}

TEST_F(CalmKeepsake, TheFlashIsSoftAndThePhotoFadesInAtTheCorner) {
    set("calm-motion", "on");
    reachStage(Stage::Serving);
    host.wait(10.5);
    tapOn(screen()->next_button);
    const assembly::Keepsake& keepsake = screen()->serving.keepsake;
    ASSERT_NE(keepsake.flash, nullptr);
    ASSERT_NE(keepsake.keepsake_photo, nullptr);
    const engine::Sprite& frame = *keepsake.keepsake_photo;
    const auto* photo = static_cast<const engine::Sprite*>(frame.sortedChildren().front());
    int brightestFlash = 0, lastOpacity = 0;
    for (int step = 0; step < 90; ++step) {
        brightestFlash = std::max<int>(brightestFlash, keepsake.flash->opacity());
        EXPECT_NEAR(frame.position().x, 96, 0.01);
        EXPECT_NEAR(frame.position().y, 928, 0.01);
        EXPECT_FLOAT_EQ(frame.scaleX(), 0.3f);
        EXPECT_EQ(frame.rotation(), -8.0f);
        EXPECT_GE(frame.opacity(), lastOpacity) << "it only fades in";
        EXPECT_EQ(photo->opacity(), frame.opacity()) << "with its photo";
        lastOpacity = frame.opacity();
        host.advanceFrames(1);
    }
    EXPECT_LE(brightestFlash, 90);
    EXPECT_EQ(keepsake.flash->opacity(), 0);
    EXPECT_EQ(frame.opacity(), 255);
}

class EasyTouchGuidance : public WithSettings<AssemblyTest> {};

// With easy touch the hand shows the taps: the sauce tool, then, once it is chosen, the pizza.
TEST_F(EasyTouchGuidance, TheHandShowsTheToolThenThePizzaAsTaps) {
    set("easy-touch", "on");
    Assembly* a = screen();
    EXPECT_EQ(a->awaited(), (kitchen::Awaited{a->sauce.sauce_tool}));
    tapOn(a->sauce.sauce_tool);
    EXPECT_EQ(a->awaited(), (kitchen::Awaited{a->pizza_dough}));
    tapOn(a->pizza_dough);
    EXPECT_EQ(a->awaited(), (kitchen::Awaited{a->next_button})) << "the sauce is on: Next is what comes";
}

// The committed easy-touch replays, played here to look at what their traces cannot show.
class EasyTouchReplay : public WithSettings<::testing::Test> {
protected:
    // Plays `script` on a new game, which stays for the test to look at.
    std::string play(const std::string& script, const std::string& name) {
        host.reset();  // one engine at a time
        host = std::make_unique<headless::HeadlessHost>(PK_ASSETS_DIR);
        host->launch();
        std::ostringstream out;
        EXPECT_EQ(headless::runReplayScript(*host, script, name, out), 0) << out.str();
        return out.str();
    }
    std::string play(const std::string& name) { return play(replayText(name), name); }
    std::unique_ptr<headless::HeadlessHost> host;
};

TEST_F(EasyTouchReplay, TapsAloneRollTheDoughAndDabTheSauceOnThePizza) {
    play("settings/easy_touch_taps.replay");
    const Assembly* a = host->screen<Assembly>();
    ASSERT_NE(a, nullptr) << "the dough was rolled and the sauce made";
    EXPECT_EQ(a->stage, Assembly::Stage::Cheese);
    const engine::DotCanvas& stencil = *a->sauce.sauce_stencil;
    // The tool's own tap paints its dot, each of the seven taps on the pizza a blob of seven.
    EXPECT_EQ(stencil.dotCount(), 1u + 7u * 7u);
}

TEST_F(EasyTouchReplay, WithoutItTheSameTapsLeaveThePinWaitingForADrag) {
    play("settings/easy_touch_off_taps.replay");
    const Dough* d = host->screen<Dough>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->roll_phase, Dough::RollPhase::Rolling);
    EXPECT_EQ(d->roll_count, 0);
}

// Easy touch adds taps; every drag still does what it did: the full game's drags roll the dough and
// paint the sauce to the same trace.
TEST_F(EasyTouchReplay, DragsDoWhatTheyDidWithItOn) {
    const std::string game = replayText("full-game.replay");
    const std::string off = play(game, "full-game.replay");
    EXPECT_EQ(play("setting easy-touch on\n" + game, "full-game.replay"), off);
}

}  // namespace
