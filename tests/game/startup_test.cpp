/*
 * Checks what launching the game sets up: the splash with its music and volumes, the view and
 * frame rate, pausing in the background, and the registry that opens screens by name. Most tests
 * start from a launched host and read its trace or its scene controller. The view test builds its
 * own host, because it has to act before launch.
 */
#include <engine/scene.h>

#include "app/KitchenApp.h"
#include "app/screen_registry.h"
#include "front_fixture.h"
#include "screens/lodingscreen.h"

namespace front_tests {
namespace {

using StartUp = LaunchedGame;

// The trace is not cleared first, so each list covers the whole launch and a repeated sound or
// scene line would fail it.
TEST_F(StartUp, TraceShowsHookLineSplashMusicAndVolumes) {
    EXPECT_EQ(host.traceTexts("platform-log"), std::vector<std::string>{"debug main pizza_kitchen_start"});
    EXPECT_EQ(host.traceTexts("scene"), std::vector<std::string>{"lodingscreen"});
    EXPECT_EQ(host.traceTexts("music"), std::vector<std::string>{"fairies_background_music_2.mp3 loop"});
    EXPECT_EQ(host.traceTexts("music-volume"), std::vector<std::string>{"0.4"});
    EXPECT_EQ(host.traceTexts("effects-volume"), std::vector<std::string>{"1"});
    EXPECT_NE(host.screen<lodingscreen>(), nullptr);
    EXPECT_NE(dynamic_cast<KitchenApp*>(host.engine().application()), nullptr);
}

TEST_F(StartUp, ConfiguresViewFrameRateAndSurface) {
    const engine::SceneController& scenes = host.engine().scenes();
    ASSERT_NE(scenes.view(), nullptr);
    EXPECT_EQ(scenes.view()->name(), "My Game");
    EXPECT_EQ(scenes.view()->designResolution().width, 768);
    EXPECT_EQ(scenes.view()->designResolution().height, 1024);
    EXPECT_EQ(scenes.winSize().width, 768);
    EXPECT_EQ(scenes.winSize().height, 1024);
    // Exact comparison works here only if the game computes the interval as the same double, 1.0 /
    // 60.
    EXPECT_EQ(scenes.frameInterval(), 1.0 / 60);

    const engine::ContextAttributes attributes = engine::View::contextAttributes();
    const int bits[] = {attributes.red,   attributes.green, attributes.blue,
                        attributes.alpha, attributes.depth, attributes.stencil};
    EXPECT_EQ(std::vector<int>(std::begin(bits), std::end(bits)), (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

TEST(StartUpView, LaunchKeepsAViewTheHostAlreadyMade) {
    headless::HeadlessHost host{PK_ASSETS_DIR};
    // The view has to be set between building the host and launching it. Launch then keeps this
    // object, as its name shows, but still gives it the 768 by 1024 design size.
    host.engine().scenes().setView(std::make_unique<engine::View>("host view"));
    host.launch();
    ASSERT_NE(host.engine().scenes().view(), nullptr);
    EXPECT_EQ(host.engine().scenes().view()->name(), "host view");
    EXPECT_EQ(host.engine().scenes().view()->designResolution().width, 768);
    EXPECT_EQ(host.engine().scenes().view()->designResolution().height, 1024);
}

TEST_F(StartUp, BackgroundFreezesTheSplashAndForegroundResumesIt) {
    host.wait(0.5);  // the girl is half way in
    lodingscreen* splash = host.screen<lodingscreen>();
    const engine::Vec2 frozen = splash->girl->position();

    host.background();
    // Two seconds in the background must not count towards the slide, either now or as a jump
    // after the return.
    host.wait(2);
    EXPECT_EQ(splash->girl->position(), frozen);

    host.foreground();
    host.wait(0.25);
    EXPECT_EQ(host.screen<lodingscreen>(), splash);
    // The girl moves 360 units a second, so 0.25 s adds 90. One frame is 6 units, so the 0.5
    // tolerance would catch a single frame too many or too few.
    EXPECT_NEAR(splash->girl->position().x, frozen.x + 0.25f * 360, 0.5f);
}

// The kind name that opens a screen is the one its scene shows in the trace, for every screen.
TEST_F(StartUp, EveryScreenOpensByTheNameItsTraceShows) {
    // Pins the number of registered screens, so adding or removing one means changing this line
    // too.
    ASSERT_EQ(screenKinds().size(), 7u);
    for (const ScreenKind& kind : screenKinds()) {
        SCOPED_TRACE(kind.name);
        host.clearTrace();
        ASSERT_TRUE(host.openScreen(kind.name));
        // The opened scene gets one frame to become the running one before the trace and the
        // controller are read.
        host.advanceFrames(1);
        EXPECT_EQ(host.traceTexts("scene"), std::vector<std::string>{kind.name});
        engine::Scene* scene = host.engine().scenes().runningScene();
        ASSERT_NE(scene, nullptr);
        // Compares the text, not the pointers: the scene's first child in drawing order is the
        // screen itself and must carry the registered name.
        EXPECT_STREQ(scene->sortedChildren().front()->kindName(), kind.name);
    }
    host.clearTrace();
    // An unknown name returns false and leaves one error in the trace that quotes the name.
    EXPECT_FALSE(host.openScreen("Kitchen_Screen"));
    EXPECT_EQ(host.traceTexts("error"), std::vector<std::string>{"no screen is called \"Kitchen_Screen\""});
    EXPECT_EQ(createScreenScene("main_screen"), nullptr) << "names are matched exactly";
}

}  // namespace
}  // namespace front_tests
