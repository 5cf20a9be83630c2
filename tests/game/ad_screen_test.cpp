/*
 * Checks the ad loading screen on a virtual clock: when it asks for its ad, which unit it names,
 * and what happens once its bar is full. The global Which_View is set before a screen is opened
 * and selects the route: stay, move off the canvas, or open the assembly station. Each test then
 * clears the host's trace, advances frames until a condition holds, and reads the requests and log
 * words from that trace. Pace and ad units are set through the app's C hooks and outlast a single
 * screen, so tests that change them also put them back.
 */
#include <engine/scene.h>

#include <string>
#include <utility>

#include "app/start_hook.h"
#include "front_fixture.h"
#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/ad_units.h"
#include "screens/guidance.h"

namespace front_tests {
namespace {

class AdLoadingScreen : public LaunchedGame {
protected:
    // The screen laid over a fresh dough station, as the station does.
    Loading_Ad_Screen* overDoughStation() {
        // Opening can fail and give null; that is passed on for the test to assert instead of
        // being dereferenced.
        Choose_Dough_Play_Area* station = open<Choose_Dough_Play_Area>();
        return station ? Loading_Ad_Screen::layOver(*station) : nullptr;
    }
};

// One route through the screen. With both flags false the full bar simply stays where it is; the
// log word is read only when an ad unit is given.
struct RouteCase {
    int which_view;
    const char* ad_unit;  // null: no request
    const char* log_word;
    bool moves_off;
    bool opens_assembly;
};

TEST_F(AdLoadingScreen, RequestsItsAdOnceOnThe31stTickAndRoutesWhenFull) {
    const RouteCase cases[] = {
        {1, nullptr, nullptr, false, false},
        {2, kitchen::kPlaceholderStationsAdUnit, "vortlan11111", true, false},
        {3, kitchen::kPlaceholderStationsAdUnit, "vortlan11111", false, true},
        {4, kitchen::kPlaceholderAssemblyAdUnit, "vortlan13333", true, false},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE("Which_View " + std::to_string(c.which_view));
        Which_View = c.which_view;
        Loading_Ad_Screen* ad = open<Loading_Ad_Screen>();
        ASSERT_NE(ad, nullptr);
        // Drops whatever opening the screen left in the trace, so the counts below belong to this
        // round alone.
        host.clearTrace();
        // Times are counted from one frame before this point, at 60 frames a second.
        const double builtAt = host.now() - 1.0 / 60;

        // For Which_View 1 the predicate never holds, so this runs to its limit and shows that no
        // request comes.
        const bool requested = advanceUntil([&] { return !host.traceTexts("url").empty(); }, 9);
        EXPECT_EQ(requested, c.ad_unit != nullptr);
        if (c.ad_unit != nullptr) {
            EXPECT_EQ(host.traceTexts("url"), std::vector<std::string>{c.ad_unit});
            EXPECT_EQ(host.traceTexts("log"), std::vector<std::string>{c.log_word});
            // A tick adds one percent every 0.1 seconds, so the 31st falls at 3.1 seconds; the
            // tolerance is a frame and a half.
            EXPECT_EQ(ad->progress_bar->percentage(), 31);
            EXPECT_NEAR(host.now() - builtAt, 3.1, 1.5 / 60);
        }

        ASSERT_TRUE(advanceUntil([&] { return ad->progress_bar->percentage() == 100; }, 8));
        // A full bar does not route by itself: at 100 everything is still in place, and the next
        // tick moves it.
        expectAt(ad->background, 384, 512);
        EXPECT_EQ(host.screen<Loading_Ad_Screen>(), ad);
        host.wait(0.15);  // the 101st tick, then the frame a replacement takes

        EXPECT_EQ(host.traceTexts("url").size(), c.ad_unit ? 1u : 0u);
        EXPECT_EQ(host.screen<Add_Sauce_4_play_area>() != nullptr, c.opens_assembly);
        // Once the assembly station has opened, the ad screen is no longer the running one, so ad
        // is read only on the other routes.
        if (!c.opens_assembly) {
            ASSERT_EQ(host.screen<Loading_Ad_Screen>(), ad);
            EXPECT_EQ(ad->percent_label->text(), "100");
        }
        if (c.moves_off) {
            expectAt(ad->background, 4000, 650);
            expectAt(ad->trans_image, 4000, 650);
            expectAt(ad->loading_label, 4000, 650);
            expectAt(ad->bar_back, 3850, 445);
            expectAt(ad->progress_bar, 3850, 445);
            expectAt(ad->percent_label, 4000, 520);
        } else if (!c.opens_assembly) {
            expectAt(ad->background, 384, 512);
            host.wait(0.5);
            // With no route to take, the count is hidden again while the screen stays.
            EXPECT_EQ(ad->percent_label->scaleX(), 0);
        }
    }
}

TEST_F(AdLoadingScreen, ShortWaitsHandOverAfterOneSecondWithTheSameRequestAndLogWord) {
    struct WaitCase {
        int short_waits;  // as the host passes it to pizza_kitchen_set_short_waits
        double request_at;
        double handed_over_at;
    };
    // The normal pace hands over at tick 101, 10.1 seconds in; the short one does so at 1.1
    // seconds.
    const WaitCase waits[] = {{0, 3.1, 10.1}, {1, 0.4, 1.1}};
    const RouteCase routes[] = {
        {2, kitchen::kPlaceholderStationsAdUnit, "vortlan11111", true, false},
        {3, kitchen::kPlaceholderStationsAdUnit, "vortlan11111", false, true},
        {4, kitchen::kPlaceholderAssemblyAdUnit, "vortlan13333", true, false},
    };
    for (const WaitCase& w : waits) {
        for (const RouteCase& c : routes) {
            SCOPED_TRACE("short waits " + std::to_string(w.short_waits) + ", Which_View " +
                         std::to_string(c.which_view));
            // Must come before the screen is opened. The reset to 0 after it also leaves the
            // normal pace for later tests.
            pizza_kitchen_set_short_waits(w.short_waits);
            Which_View = c.which_view;
            Loading_Ad_Screen* ad = open<Loading_Ad_Screen>();
            // A screen keeps the pace it was built with.
            pizza_kitchen_set_short_waits(0);
            ASSERT_NE(ad, nullptr);
            host.clearTrace();
            const double builtAt = host.now() - 1.0 / 60;

            ASSERT_TRUE(advanceUntil([&] { return !host.traceTexts("url").empty(); }, 9));
            EXPECT_NEAR(host.now() - builtAt, w.request_at, 1.5 / 60);
            EXPECT_EQ(host.traceTexts("url"), std::vector<std::string>{c.ad_unit});
            EXPECT_EQ(host.traceTexts("log"), std::vector<std::string>{c.log_word});

            const auto handedOver = [&] {
                // The pointer is compared first, so ad is dereferenced only while it is still the
                // running screen; any other screen must be the assembly station.
                if (host.screen<Loading_Ad_Screen>() != ad) return host.screen<Add_Sauce_4_play_area>() != nullptr;
                return !kitchen::standsOnCanvas(ad->background);
            };
            ASSERT_TRUE(advanceUntil(handedOver, 11));
            // Allows one frame more than the request does.
            EXPECT_NEAR(host.now() - builtAt, w.handed_over_at, 2.5 / 60);
            EXPECT_EQ(host.screen<Add_Sauce_4_play_area>() != nullptr, c.opens_assembly);
            if (c.moves_off) {
                EXPECT_EQ(ad->percent_label->text(), "100");
            }
            EXPECT_EQ(host.traceTexts("url").size(), 1u);
        }
    }
}

TEST_F(AdLoadingScreen, RequestsTheAdUnitsTheHostSetAndThePlaceholdersOnceCleared) {
    struct UnitsCase {
        const char* stations;  // as the host passes them to pizza_kitchen_set_ad_units
        const char* assembly;
        const char* sentOverStations;
        const char* sentOverAssembly;
    };
    // The order matters: the second round must drop the units set by the first, and it leaves the
    // placeholders in force for later tests.
    const UnitsCase cases[] = {
        {"ca-app-pub-1234/11", "ca-app-pub-1234/22", "ca-app-pub-1234/11", "ca-app-pub-1234/22"},
        {nullptr, "", kitchen::kPlaceholderStationsAdUnit, kitchen::kPlaceholderAssemblyAdUnit},
    };
    for (const UnitsCase& c : cases) {
        pizza_kitchen_set_ad_units(c.stations, c.assembly);
        // Which_View 3 sends the stations unit and 4 the assembly unit, so a swap of the two
        // arguments would show.
        for (const auto& [which_view, sent] : {std::pair{3, c.sentOverStations}, std::pair{4, c.sentOverAssembly}}) {
            SCOPED_TRACE(std::string("Which_View ") + std::to_string(which_view) + ", " + sent);
            Which_View = which_view;
            ASSERT_NE(open<Loading_Ad_Screen>(), nullptr);
            host.clearTrace();
            ASSERT_TRUE(advanceUntil([&] { return !host.traceTexts("url").empty(); }, 9));
            EXPECT_EQ(host.traceTexts("url"), std::vector<std::string>{sent});
        }
    }
}

TEST_F(AdLoadingScreen, CountRunsOneAheadOfTheBar) {
    Loading_Ad_Screen* ad = open<Loading_Ad_Screen>();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->percent_label->scaleX(), 0);
    EXPECT_EQ(ad->percent_count, 1);
    ASSERT_TRUE(advanceUntil([&] { return ad->progress_bar->percentage() > 0; }, 1));
    EXPECT_EQ(ad->percent_label->scaleX(), 1);
    // The clock bound ends the loop even if the bar stops short of 100.
    while (ad->progress_bar->percentage() < 100 && host.now() < 12) {
        const int bar = static_cast<int>(ad->progress_bar->percentage());
        // At 31 on the bar the label reads 32; at 99 and at 100 it reads 100, because the count is
        // capped.
        EXPECT_EQ(ad->percent_label->text(), std::to_string(std::min(bar + 1, 100)));
        host.advanceFrames(1);
    }
    EXPECT_EQ(ad->percent_label->text(), "100");
}

TEST_F(AdLoadingScreen, OverlayLetsTheStationBeneathAnswerEveryTouch) {
    Which_View = 2;
    Loading_Ad_Screen* overlay = overDoughStation();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->zOrder(), Loading_Ad_Screen::kOverlayZ);
    host.clearTrace();

    host.tap(384, 512);
    // One line comes from the station and one from the overlay, so the overlay hears the touch
    // without swallowing it.
    EXPECT_EQ(count("log", "x= 384.000000  y = 512.000000"), 2u);

    // Past the handover at 10.1 seconds, which for Which_View 2 moves the overlay away and leaves
    // the station running.
    host.wait(10.5);  // the overlay has moved off the canvas; its listener stays
    expectAt(overlay->background, 4000, 650);
    Choose_Dough_Play_Area* station = host.screen<Choose_Dough_Play_Area>();
    ASSERT_NE(station, nullptr);
    // The station went on animating underneath: its More button slid in while covered.
    expectAt(station->more_button, 58, 546);
    host.tap(100, 100);
    EXPECT_EQ(count("log", "x= 100.000000  y = 100.000000"), 2u);
}

}  // namespace
}  // namespace front_tests
