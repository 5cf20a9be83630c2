/*
 * Drives the main menu on the headless host by tapping canvas points, then reads the result back
 * from the menu's nodes and from the host's trace of sounds, scenes and page requests. The
 * MainMenu fixture opens the menu, waits until it has settled and clears the trace, so the counts
 * in its tests cover only what their own taps caused. Tests that open a menu themselves repeat
 * those steps or, where the slide is the subject, tap before it ends. Time moves on the host's
 * clock, so delays are checked to within a few hundredths of a second.
 */
#include <engine/particles.h>

#include <string>

#include "front_fixture.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Main_Screen.h"

namespace front_tests {
namespace {

class MainMenu : public LaunchedGame {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can use menu without
    // checking it again.
    void SetUp() override {
        LaunchedGame::SetUp();
        menu = open<Main_Screen>();
        ASSERT_NE(menu, nullptr);
        host.wait(2.6);  // everything has slid in
        host.clearTrace();
    }

    // Looks at the menu's direct children only and picks emitters by their dynamic type. The
    // pointers are borrowed from the menu, so they must not be kept once another screen is opened.
    std::vector<const engine::ParticleEmitter*> bursts() const {
        std::vector<const engine::ParticleEmitter*> found;
        for (const engine::Node* child : menu->sortedChildren()) {
            if (auto* emitter = dynamic_cast<const engine::ParticleEmitter*>(child)) found.push_back(emitter);
        }
        return found;
    }

    Main_Screen* menu = nullptr;
};

TEST_F(MainMenu, EverythingIsInPlaceAfterSlidingIn) {
    expectAt(menu->character, 560, 517);
    expectAt(menu->play_button, 255, 360);
    expectAt(menu->more_button, 106, 98);
    expectAt(menu->title, 245, 623);
}

// The button is a pointer to member, so the table names a control without holding a node, and the
// node is looked up on the current menu with menu->*c.button.
struct BurstCase {
    const char* control;
    engine::Sprite* Main_Screen::*button;
    const char* plist;
    engine::Vec2 at;
    int z;
    engine::Vec2 (*tapPoint)(const engine::Node*);  // a corner away from the other control
};

TEST_F(MainMenu, PlayAndCharacterStartTheirBurstWithTheSaveSound) {
    const BurstCase cases[] = {
        {"play_button", &Main_Screen::play_button, "tool_particle_11.plist", {324.10f, 431.13f}, 10, nearLowerLeft},
        {"character", &Main_Screen::character, "tool_particle_111.plist", {586.67f, 548.94f}, 0, nearUpperRight},
    };
    // Both taps go to one menu with no wait between them, since Play's hand-over would otherwise
    // open the next screen before the character is tapped. menu_particle follows the latest burst
    // while the earlier one stays a child, hence two bursts at the end.
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.control);
        host.clearTrace();
        const engine::Vec2 tap = c.tapPoint(menu->*c.button);
        host.tap(tap.x, tap.y);

        ASSERT_NE(menu->menu_particle, nullptr);
        EXPECT_EQ(menu->menu_particle->fileName(), c.plist);
        EXPECT_EQ(menu->menu_particle->zOrder(), c.z);
        expectAt(menu->menu_particle, c.at.x, c.at.y);
        EXPECT_EQ(host.traceTexts("sounds-stopped").size(), 1u);
        EXPECT_EQ(host.traceTexts("sound"), std::vector<std::string>{"save_sfx.mp3"});
    }
    EXPECT_EQ(bursts().size(), 2u);
}

TEST_F(MainMenu, PlayOpensTheDoughStationHalfASecondLaterAndASecondTapDoesNotDelayIt) {
    const engine::Vec2 play = nearLowerLeft(menu->play_button);
    host.tap(play.x, play.y);
    const double tappedAt = host.now();
    host.wait(0.3);
    host.tap(play.x, play.y);
    EXPECT_EQ(bursts().size(), 2u);
    EXPECT_EQ(count("sound", "save_sfx.mp3"), 2u);

    host.wait(1);
    ASSERT_NE(host.screen<Choose_Dough_Play_Area>(), nullptr);
    ASSERT_EQ(host.traceTexts("scene"), std::vector<std::string>{"Choose_Dough_Play_Area"});
    for (const headless::TraceLine& line : host.trace()) {
        if (line.kind == "scene") {
            // If the second tap restarted the half second, the scene would come about 0.8 s after
            // the first tap, far outside this tolerance of 1.5 frames, or 0.025 s.
            EXPECT_NEAR(line.time - tappedAt, 0.5, 1.5 / 60);
        }
    }
}

TEST_F(MainMenu, OneTapWherePlayAndTheCharacterOverlapFiresBothPlayFirst) {
    // Actions are stopped first so that none can move the character away from Play again after it
    // is placed there.
    menu->character->stopAllActions();
    menu->character->setPosition(menu->play_button->position());
    host.tap(255, 360);

    EXPECT_EQ(bursts().size(), 2u);
    ASSERT_NE(menu->menu_particle, nullptr);
    EXPECT_EQ(menu->menu_particle->fileName(), "tool_particle_111.plist");  // the character's came second
    EXPECT_EQ(host.traceTexts("sounds-stopped").size(), 2u);
    EXPECT_EQ(count("sound", "save_sfx.mp3"), 2u);
    host.wait(0.6);
    EXPECT_NE(host.screen<Choose_Dough_Play_Area>(), nullptr);
}

using MenuSlidingIn = LaunchedGame;

TEST_F(MenuSlidingIn, PlayCountsWhileStillSlidingIn) {
    Main_Screen* menu = open<Main_Screen>();
    ASSERT_NE(menu, nullptr);
    host.wait(1.8);  // Play left its parking point at 1.5 s and is not in place before 2.5 s
    const engine::Vec2 play = menu->play_button->position();
    // Proves the slide is still running, otherwise the test would only repeat a tap on a button at
    // rest.
    ASSERT_LT(play.x, 255 - 1);
    host.tap(play.x, play.y);
    EXPECT_EQ(count("sound", "save_sfx.mp3"), 1u);
    host.wait(0.6);
    EXPECT_NE(host.screen<Choose_Dough_Play_Area>(), nullptr);
}

TEST_F(MainMenu, MoreAsksForTheMoreGamesPage) {
    const engine::Vec2 more = nearLowerLeft(menu->more_button);
    host.tap(more.x, more.y);
    EXPECT_EQ(host.traceTexts("url"), std::vector<std::string>{"Chartboost_othergames"});
    EXPECT_EQ(host.traceTexts("sounds-stopped").size(), 1u);
    EXPECT_EQ(host.traceTexts("sound"), std::vector<std::string>{"save_sfx.mp3"});
    // More starts no burst. The null holds because GoogleTest builds a new fixture, and so a new
    // menu, for this test.
    EXPECT_EQ(menu->menu_particle, nullptr);
}

// Play's hand-over takes 0.5 s; a tap on the other way out in the meantime, or in the same frame
// as the wall's, must not start a second one.
TEST_F(MainMenu, AHandOverUnderWayKeepsWhatTheFirstTapAskedFor) {
    struct Case {
        const char* first;
        engine::Sprite* Main_Screen::*firstButton;
        double gap;
        engine::Sprite* Main_Screen::*secondButton;
        const char* opens;
    };
    const Case cases[] = {
        {"Play, then the wall 0.2 s later", &Main_Screen::play_button, 0.2, &Main_Screen::wall_button,
         "Choose_Dough_Play_Area"},
        {"the wall, then Play before the next frame", &Main_Screen::wall_button, 0.0, &Main_Screen::play_button,
         "Pizza_Wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Each case needs a menu with no hand-over under way, and bursts() reads the fixture's
        // pointer, so that pointer is replaced too.
        menu = open<Main_Screen>();
        host.wait(2.6);
        host.clearTrace();
        const engine::Vec2 first = nearLowerLeft(menu->*c.firstButton);
        host.tap(first.x, first.y);
        host.wait(c.gap);
        // Counted after the first tap, so the check is only that the second tap adds none,
        // whatever number the first one started.
        const std::size_t burstsBefore = bursts().size();
        const engine::Vec2 second = nearLowerLeft(menu->*c.secondButton);
        host.tap(second.x, second.y);
        EXPECT_EQ(count("sound", "save_sfx.mp3"), 1u) << "the second button does not answer";
        EXPECT_EQ(bursts().size(), burstsBefore);
        host.wait(1);
        // Comparing the whole list also fails if a second scene follows the first within the 1 s
        // wait.
        EXPECT_EQ(host.traceTexts("scene"), std::vector<std::string>{c.opens});
    }
}

}  // namespace
}  // namespace front_tests
