// A host that streams the game's assets (a browser on a slow network) starts the splash with its own
// pictures only: the bar holds short of full and Play stays away until the rest has arrived, then
// the splash ends as it always does, one bar step and Play's slide later.
#include <gtest/gtest.h>

#include "hosts/headless/headless_host.h"
#include "screens/globals.h"
#include "screens/lodingscreen.h"

namespace {

class StreamingHost : public headless::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    bool everythingArrived() const override { return arrived; }
    bool arrived = false;
};

TEST(StreamingSplash, PlayWaitsForTheRestOfTheGame) {
    Which_View = 1;
    StreamingHost host(PK_ASSETS_DIR);
    host.launch();
    lodingscreen* splash = host.screen<lodingscreen>();
    host.wait(20);
    EXPECT_FLOAT_EQ(splash->progress_bar->percentage(), 96.0f);
    EXPECT_EQ(splash->play_button->position().y, -200.0f) << "Play is still off the canvas";

    host.arrived = true;
    host.wait(0.1);
    EXPECT_FLOAT_EQ(splash->progress_bar->percentage(), 100.0f);
    host.wait(2.1);
    EXPECT_EQ(splash->play_button->position().x, 412.0f);
    EXPECT_EQ(splash->play_button->position().y, 490.0f);
    host.tap(412, 490);
    host.wait(0.1);
    EXPECT_NE(host.screen<lodingscreen>(), splash);
}

}  // namespace
