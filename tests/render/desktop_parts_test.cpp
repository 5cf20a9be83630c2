/*
 * Feeds hand-made SDL mouse and finger events to the desktop's pointer input and checks the
 * touches that come out. HighDpiInput sets up the window and canvas mapping first, then its
 * callback collects what is delivered in a list that the tests compare by phase, id and canvas
 * point. The last test carries that list on to the engine's driver on a fake host, to see what
 * becomes of a touch beside the canvas.
 */
#include <gtest/gtest.h>

#include "render_fixture.h"

#ifdef PK_DESKTOP_BIN
#include <engine/scene.h>
#include <engine/scene_controller.h>
#include <hosts/desktop/pointer_input.h>

#include <string>
#include <vector>

#include "engine/fake_host.h"

namespace {

using namespace render_test;

// One call of the pointer input's callback, kept in the order of arrival.
struct Delivered {
    engine::TouchPhase phase;
    int id;
    engine::Vec2 at;
};

// A pointer input on a high-DPI window: 576 x 768 points drawn at twice as many pixels.
struct HighDpiInput {
    // Declared before the input, so that the list exists before the callback that appends to it
    // and is destroyed after it.
    std::vector<Delivered> touches;
    // The callback holds this object's address, so a HighDpiInput must stay where it was built: a
    // copy would still append to the first one's list.
    desktop::PointerInput input{[this](engine::TouchPhase p, int id, engine::Vec2 at) {
        touches.push_back({p, id, at});
    }};
    HighDpiInput() {
        engine::CanvasMapping mapping;
        // 1152 x 1536 pixels are 1.5 times the 768 x 1024 canvas, so one window point is 2 pixels
        // or 4/3 canvas units.
        mapping.viewport = engine::showAllFit({1152, 1536}, kCanvas);
        input.setSurface({576, 768}, {1152, 1536}, mapping);
    }
    // SDL_Event is a union: motion and button events keep their position in different members, so
    // the type decides which one is filled.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        input.handle(e);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, not in points like the
    // mouse.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.handle(e);
    }
};

TEST(DesktopPointer, MouseIsFingerZeroAtCanvasPoints) {
    HighDpiInput h;
    h.mouse(SDL_MOUSEBUTTONDOWN, 288, 384);
    h.mouse(SDL_MOUSEMOTION, 0, 768);
    h.mouse(SDL_MOUSEBUTTONUP, 0, 768);
    h.mouse(SDL_MOUSEMOTION, 10, 10);  // no button held: not a touch
    ASSERT_EQ(h.touches.size(), 3u);
    const engine::TouchPhase phases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                         engine::TouchPhase::Ended};
    // Window y grows downwards and canvas y upwards. The middle (288, 384) becomes (384, 512), and
    // the window's lower left corner (0, 768) becomes the canvas origin.
    const engine::Vec2 points[] = {{384, 512}, {0, 0}, {0, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h.touches[i].phase, phases[i]);
        EXPECT_EQ(h.touches[i].id, 0);
        EXPECT_FLOAT_EQ(h.touches[i].at.x, points[i].x);
        EXPECT_FLOAT_EQ(h.touches[i].at.y, points[i].y);
    }
}

TEST(DesktopPointer, FingersGetTheLowestFreeIds) {
    HighDpiInput h;
    h.finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f);
    h.finger(SDL_FINGERDOWN, 502, 0.25f, 0.25f);
    h.finger(SDL_FINGERUP, 501, 0.5f, 0.5f);
    // Finger 502 still holds id 1, so the new finger takes the 0 that 501 gave back and not 2.
    h.finger(SDL_FINGERDOWN, 503, 0.75f, 0.75f);
    ASSERT_EQ(h.touches.size(), 4u);
    EXPECT_EQ(h.touches[0].id, 0);
    EXPECT_EQ(h.touches[1].id, 1);
    EXPECT_EQ(h.touches[2].id, 0);
    EXPECT_EQ(h.touches[3].id, 0) << "the lifted finger's id is free again";
    // A quarter of the width is 192 of 768. A quarter down from the top is 256 of 1024, which is
    // 768 counted from below.
    EXPECT_FLOAT_EQ(h.touches[1].at.x, 192);
    EXPECT_FLOAT_EQ(h.touches[1].at.y, 768);
}

// A button held while the window went to the background was cancelled by the engine: its lift, if it
// ever comes, is not passed on, and the next press is finger 0 again.
TEST(DesktopPointer, PointersReleasedInTheBackgroundPressAgainAfterIt) {
    HighDpiInput h;
    h.mouse(SDL_MOUSEBUTTONDOWN, 288, 384);
    h.finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f);
    h.input.releaseAll();
    h.mouse(SDL_MOUSEMOTION, 10, 10);
    h.finger(SDL_FINGERUP, 501, 0.5f, 0.5f);
    h.mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    // Two presses before the release and one after it: releaseAll, the motion and the late lift of
    // 501 delivered nothing.
    ASSERT_EQ(h.touches.size(), 3u);
    EXPECT_EQ(h.touches[2].phase, engine::TouchPhase::Began);
    EXPECT_EQ(h.touches[2].id, 0);
}

// The band is the engine's to refuse: the pointer hands on the point beside the canvas, and the
// driver reports the press once and lets neither it nor its lift through.
TEST(DesktopPointer, TouchInTheBandIsReportedAndDroppedByTheDriver) {
    enginetest::EngineOnFakeHost world;
    auto view = std::make_unique<engine::View>("wide window");
    view->setDesignResolution(kCanvas);
    world.engine.scenes().setView(std::move(view));
    world.engine.scenes().runWithScene(engine::Scene::create());
    int heard = 0;
    engine::TouchListener listener;
    // Counts the press and returns true, since the count is then at least 1.
    listener.began = [&](const engine::Touch&) { return ++heard > 0; };
    listener.ended = [&](const engine::Touch&) { ++heard; };
    world.engine.touches().add(world.engine.scenes().runningScene(), listener);

    HighDpiInput h;
    engine::CanvasMapping wide;
    // The height limits the scale to 1080 / 1024, about 1.055, so the canvas is 810 pixels wide
    // and 1110 pixels of the window lie beside it. The press at x = 100 falls in the left part.
    wide.viewport = engine::showAllFit({1920, 1080}, kCanvas);
    h.input.setSurface({1920, 1080}, {1920, 1080}, wide);
    h.mouse(SDL_MOUSEBUTTONDOWN, 100, 500);
    h.mouse(SDL_MOUSEBUTTONUP, 100, 500);
    ASSERT_EQ(h.touches.size(), 2u);
    EXPECT_LT(h.touches[0].at.x, 0.0f) << "left of the canvas";
    // The input's callback only collects, so the touches are handed to the driver here.
    for (const Delivered& d : h.touches) world.driver.touch(d.phase, d.id, d.at);
    EXPECT_EQ(heard, 0);
    ASSERT_EQ(world.host.calls.size(), 1u);
    EXPECT_NE(world.host.calls[0].find("is outside the 768x1024 canvas; ignored"), std::string::npos)
        << world.host.calls[0];
}

}  // namespace
#endif
