/*
 * Follows the splash screen from launch along the virtual clock: the blinking girl, the loading
 * bar with its percentage, and the Play and More buttons that arrive afterwards. The fixture's
 * launch already shows this screen, so no test opens it, and host.now() counts from its start. The
 * trace is not cleared either, so it holds everything since launch.
 */
#include <string>

#include "front_fixture.h"
#include "screens/Main_Screen.h"
#include "screens/lodingscreen.h"

namespace front_tests {
namespace {

class SplashScreen : public LaunchedGame {
protected:
    // Returns null once another screen has taken over, which the tests use to tell whether the
    // splash is still running.
    lodingscreen* splash() { return host.screen<lodingscreen>(); }
};

TEST_F(SplashScreen, PlayAndMoreArriveAbout8Point3SecondsAfterStart) {
    // Just before the hand-over both buttons are still parked outside their final places; 1.2 s
    // later they have arrived and the bar is scaled away.
    host.wait(7.2);
    expectAt(splash()->play_button, 384, -200);
    expectAt(splash()->more_button, 900, 130);

    host.wait(1.2);
    expectAt(splash()->play_button, 412, 490);
    expectAt(splash()->more_button, 640, 130);
    expectAt(splash()->girl, 180, 300);
    expectAt(splash()->title, 384, 766);
    EXPECT_EQ(splash()->title->rotation(), 0);
    EXPECT_EQ(splash()->progress_bar->scaleX(), 0);
    EXPECT_EQ(splash()->bar_back->scaleX(), 0);
}

TEST_F(SplashScreen, GirlBlinksEverySecondFromOneSecondOnForAsLongAsTheScreenLives) {
    struct Moment {
        double at;
        const char* image;
    };
    const Moment moments[] = {
        {0.5, "loding_Girl_Open_Eye.png"},   // still sliding in, eyes open
        {1.5, "loding_Girl_Close_Eye.png"},  // the first blink
        {2.5, "loding_Girl_Open_Eye.png"},  {3.5, "loding_Girl_Close_Eye.png"},
        {9.5, "loding_Girl_Close_Eye.png"},  // the ready state: nothing else moves, she still blinks
        {10.5, "loding_Girl_Open_Eye.png"},
    };
    for (const Moment& m : moments) {
        // Waits for the difference to an absolute time, so the moments must stay in ascending
        // order. They lie half a second after each change of the eyes, clear of the frame where
        // the image switches.
        host.wait(m.at - host.now());
        EXPECT_EQ(splash()->girl->imageName(), m.image) << "at " << m.at << " s";
    }
}

TEST_F(SplashScreen, CountIsHiddenUntilTheFirstTickThenFollowsTheBarTo100) {
    lodingscreen* s = splash();
    // The 5 s bound ends the loop if the bar stays at 0; the time check after it then fails.
    while (s->progress_bar->percentage() == 0 && host.now() < 5) {
        ASSERT_EQ(s->percent_label->scaleX(), 0) << "at " << host.now();
        host.advanceFrames(1);
    }
    EXPECT_NEAR(host.now(), 3.8, 0.05);
    EXPECT_EQ(s->percent_label->text(), "4");
    EXPECT_EQ(s->percent_label->scaleX(), 1);

    // Zero stands for "not full yet"; the label's version is stored once, in the first frame at
    // 100.
    std::uint32_t versionWhenFull = 0;
    while (host.now() < 9) {
        host.advanceFrames(1);
        // The label shows the percentage cut to a whole number, not rounded.
        EXPECT_EQ(s->percent_label->text(), std::to_string(static_cast<int>(s->progress_bar->percentage())));
        if (versionWhenFull == 0 && s->progress_bar->percentage() == 100) {
            versionWhenFull = s->percent_label->textVersion();
        }
    }
    EXPECT_EQ(s->percent_label->text(), "100");
    // An unchanged version means the label's text was not set again after the bar was full.
    EXPECT_EQ(s->percent_label->textVersion(), versionWhenFull);
}

TEST_F(SplashScreen, MoreAnswersOnlyOnceInPlaceAndNeverCutsSoundsShort) {
    host.wait(5);
    // More is still parked at x = 900, so this tap on its later place meets nothing.
    host.tap(640, 130);
    EXPECT_TRUE(host.traceTexts("url").empty());
    EXPECT_TRUE(host.traceTexts("sound").empty());

    host.wait(3.5);
    host.tap(640, 130);
    host.tap(640, 130);
    EXPECT_EQ(host.traceTexts("url"), (std::vector<std::string>{"Chartboost_othergames", "Chartboost_othergames"}));
    EXPECT_EQ(host.traceTexts("sound"), (std::vector<std::string>{"Button_Click.mp3", "Button_Click.mp3"}));
    EXPECT_TRUE(host.traceTexts("sounds-stopped").empty());
    EXPECT_NE(splash(), nullptr);
}

TEST_F(SplashScreen, PlayOpensOneMainMenuAtTheNextFrameWithoutSound) {
    host.wait(8.5);
    host.tap(412, 490);
    host.tap(412, 490);
    // Both taps land before a frame has run, while the splash is still the running screen. The
    // scene list below shows that they open a single menu.
    EXPECT_NE(splash(), nullptr);

    host.advanceFrames(1);
    EXPECT_NE(host.screen<Main_Screen>(), nullptr);
    EXPECT_EQ(host.traceTexts("scene"), (std::vector<std::string>{"lodingscreen", "Main_Screen"}));
    EXPECT_TRUE(host.traceTexts("sound").empty());
}

TEST_F(SplashScreen, EveryEndedTouchLogsItsLocation) {
    // Both numbers are exact in binary, so the six printed decimals carry no rounding error.
    host.tap(100.5f, 200.25f);
    EXPECT_EQ(host.traceTexts("log"), std::vector<std::string>{"x= 100.500000  y = 200.250000"});
}

}  // namespace
}  // namespace front_tests
