/*
 * Tests the desktop host's parts without opening a window: pointer input, replay recording and
 * asset reading. Made-up SDL events go into the pointer input, which passes touches and errors to
 * callbacks that collect them for comparison. The recorder is fed frames and touches directly and
 * its file is read back as text. All of it is compiled only when the desktop program is part of
 * the build.
 */
#include <gtest/gtest.h>

#include "render_fixture.h"

#ifdef PK_DESKTOP_BIN
#include <engine/scene_controller.h>
#include <hosts/desktop/file_asset_reader.h>
#include <hosts/desktop/pointer_input.h>
#include <hosts/desktop/replay_recorder.h>

#include <string>
#include <vector>

namespace {

using namespace render_test;

struct Delivered {
    engine::TouchPhase phase;
    int id;
    engine::Vec2 at;
};

// A pointer input on a high-DPI window: 576 x 768 points drawn at twice as many pixels.
struct HighDpiInput {
    std::vector<Delivered> touches;
    std::vector<std::string> errors;
    // Declared after the two vectors, so they already exist when the callbacks that fill them are
    // set up.
    desktop::PointerInput input{[this](engine::TouchPhase p, int id, engine::Vec2 at) {
                                    touches.push_back({p, id, at});
                                },
                                [this](const std::string& e) { errors.push_back(e); }};
    HighDpiInput() {
        sdl_render::CanvasMapping mapping;
        mapping.viewport = engine::showAllFit({1152, 1536}, kCanvas);
        // Window size in points first, then in pixels. At 1.5 pixels per canvas point the canvas
        // fills the surface: mouse 288,384 is pixel 576,768, which is canvas point 384,512.
        input.setSurface({576, 768}, {1152, 1536}, mapping);
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and motion and button events keep their coordinates in different
        // members, so the type decides which to fill.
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
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, not as pixels. For 0.25,0.25 that
        // is pixel 288,384, or canvas point 192,768 once y is flipped.
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.handle(e);
    }
};

TEST(DesktopPointer, MouseIsFingerZeroAtCanvasPoints) {
    HighDpiInput h;
    h.mouse(SDL_MOUSEBUTTONDOWN, 288, 384);
    // The bottom left corner of the window is the canvas origin, hence the 0,0 expected for this
    // move and the release.
    h.mouse(SDL_MOUSEMOTION, 0, 768);
    h.mouse(SDL_MOUSEBUTTONUP, 0, 768);
    h.mouse(SDL_MOUSEMOTION, 10, 10);  // no button held: not a touch
    ASSERT_EQ(h.touches.size(), 3u);
    const engine::TouchPhase phases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                         engine::TouchPhase::Ended};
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
    // Finger 502 is still down and keeps id 1, so the newcomer gets 0, the lowest one free.
    h.finger(SDL_FINGERDOWN, 503, 0.75f, 0.75f);
    ASSERT_EQ(h.touches.size(), 4u);
    EXPECT_EQ(h.touches[0].id, 0);
    EXPECT_EQ(h.touches[1].id, 1);
    EXPECT_EQ(h.touches[2].id, 0);
    EXPECT_EQ(h.touches[3].id, 0) << "the lifted finger's id is free again";
    EXPECT_FLOAT_EQ(h.touches[1].at.x, 192);
    EXPECT_FLOAT_EQ(h.touches[1].at.y, 768);
}

TEST(DesktopPointer, TouchInTheBandIsReportedAndDropped) {
    HighDpiInput h;
    sdl_render::CanvasMapping wide;
    wide.viewport = engine::showAllFit({1920, 1080}, kCanvas);
    h.input.setSurface({1920, 1080}, {1920, 1080}, wide);
    // The canvas is 810 pixels wide here, leaving bands of 555 on either side, so x = 100 misses
    // it. The release that follows must not add a second error.
    h.mouse(SDL_MOUSEBUTTONDOWN, 100, 500);
    h.mouse(SDL_MOUSEBUTTONUP, 100, 500);
    EXPECT_TRUE(h.touches.empty());
    ASSERT_EQ(h.errors.size(), 1u);
    EXPECT_NE(h.errors[0].find("(100, 500)"), std::string::npos) << h.errors[0];
}

TEST(DesktopRecorder, WritesAReplayScript) {
    const std::string path = tempPath("recorded.replay");
    desktop::ReplayRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, error)) << error;
    // Frames are gathered into one wait line: seven of them are 7/60 = 0.116667 s.
    for (int i = 0; i < 7; ++i) recorder.frameAdvanced();
    recorder.touch(engine::TouchPhase::Began, 0, {100.5f, 200.25f});
    recorder.touch(engine::TouchPhase::Began, 1, {300, 400});
    // The expected script has no line for this third finger; down and down2 cover ids 0 and 1.
    recorder.touch(engine::TouchPhase::Began, 2, {1, 1});
    recorder.frameAdvanced();
    recorder.touch(engine::TouchPhase::Moved, 1, {310, 410});
    recorder.touch(engine::TouchPhase::Ended, 0, {100.5f, 200.25f});
    recorder.background();
    recorder.foreground();
    for (int i = 0; i < 60; ++i) recorder.frameAdvanced();
    // No touch follows the last 60 frames, so their wait of one second must still be in the file
    // once recording is finished.
    recorder.finish();
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    // Skips the first line of the file, whose wording is not checked here.
    EXPECT_EQ(text.substr(text.find('\n') + 1),
              "wait 0.116667\ndown 100.5 200.25\ndown2 300 400\nwait 0.016667\nmove2 310 410\nup 100.5 200.25\n"
              "background\nforeground\nwait 1.000000\n");
}

TEST(DesktopAssets, NamesCannotLeaveTheAssetsFolder) {
    desktop::FileAssetReader reader(PK_ASSETS_DIR);
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(reader.read("DejaVuSans.ttf", bytes, error)) << error;
    EXPECT_FALSE(reader.read("../secret", bytes, error));
    EXPECT_EQ(error, "asset name leaves the assets folder");
    EXPECT_FALSE(reader.read("no such file.png", bytes, error));
    // The reason for a missing file is left open; there just has to be one.
    EXPECT_FALSE(error.empty());
}

}  // namespace
#endif
