// The desktop window's input and recorder wired to a headless game as the window wires them: what
// the recording replays must be the play that was recorded, every finger of it.

#include <gtest/gtest.h>

#ifdef PK_HAVE_DESKTOP_PARTS
#include <hosts/desktop/pointer_input.h>
#include <hosts/desktop/replay_recorder.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"

namespace headless {
namespace {

constexpr engine::Size kWindow{768, 1024};

std::string traceText(const HeadlessHost& host) {
    std::string text;
    for (const TraceLine& line : host.trace()) {
        char time[32];
        std::snprintf(time, sizeof time, "%.3f ", line.time);
        text += time + line.kind + " " + line.text + "\n";
    }
    return text;
}

// A play by hand: SDL finger events in through the driver's door, game frames and a recording out.
struct PlayByHand {
    explicit PlayByHand(const std::string& recording) {
        recorder.open(recording, true);
        engine::CanvasMapping mapping;
        mapping.canvas = kWindow;
        mapping.viewport = engine::showAllFit(kWindow, kWindow);
        input.setSurface(kWindow, kWindow, mapping);
        host.driver().onTouch(
            [this](engine::TouchPhase phase, int id, engine::Vec2 p) { recorder.touch(phase, id, p); });
        host.launch();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            host.advanceFrames(1);
            recorder.frameAdvanced();
        }
    }
    // SDL finger `key` at canvas point (x, y).
    void finger(Uint32 type, SDL_FingerID key, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = key;
        e.tfinger.x = x / kWindow.width;
        e.tfinger.y = (kWindow.height - y) / kWindow.height;
        input.handle(e);
    }
    void background() {
        recorder.background();
        host.background();
        input.releaseAll();
    }
    void foreground() {
        recorder.foreground();
        host.foreground();
    }

    HeadlessHost host{PK_ASSETS_DIR};
    desktop::ReplayRecorder recorder{[this](const std::string& e) { host.record("error", e); }};
    desktop::PointerInput input{
        [this](engine::TouchPhase phase, int id, engine::Vec2 p) { host.driver().touch(phase, id, p); }};
};

TEST(Recording, ThreeFingersReplayToTheSameTrace) {
    const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_three_fingers.replay";
    std::string played, playedDump;
    {
        PlayByHand play(path);
        play.frames(510);  // Play and More are in on the splash screen
        play.finger(SDL_FINGERDOWN, 501, 100, 100);
        play.frames(3);
        play.finger(SDL_FINGERDOWN, 502, 600, 900);
        play.frames(2);
        play.finger(SDL_FINGERMOTION, 501, 120, 130);
        // The third finger down is finger 2: it opens the main menu while the other two are held.
        play.finger(SDL_FINGERDOWN, 503, 412, 490);
        play.finger(SDL_FINGERUP, 503, 412, 490);
        play.frames(160);
        play.finger(SDL_FINGERMOTION, 502, 610, 905);
        play.finger(SDL_FINGERUP, 501, 121.5f, 130.25f);
        play.frames(10);
        play.background();
        play.foreground();
        play.finger(SDL_FINGERUP, 502, 610, 905);
        play.frames(1);
        // Play on the menu by the third finger of a new hand: ids 0 and 1 are taken, so finger 2 again.
        play.finger(SDL_FINGERDOWN, 601, 50, 50);
        play.finger(SDL_FINGERDOWN, 602, 700, 50);
        play.finger(SDL_FINGERDOWN, 603, 255, 360);
        play.finger(SDL_FINGERUP, 603, 255, 360);
        play.frames(40);
        play.finger(SDL_FINGERUP, 601, 50, 50);
        play.finger(SDL_FINGERUP, 602, 700, 50);
        play.frames(5);
        play.recorder.finish();
        ASSERT_FALSE(play.recorder.failed());
        played = traceText(play.host);
        playedDump = play.host.dump();
    }
    ASSERT_NE(played.find("scene Choose_Dough_Play_Area"), std::string::npos) << played;

    std::stringstream recording;
    recording << std::ifstream(path).rdbuf();
    EXPECT_NE(recording.str().find("\ndown#2 412 490\nup#2 412 490\n"), std::string::npos) << recording.str();

    HeadlessHost replay(PK_ASSETS_DIR);
    std::ostringstream out;
    replay.launch();
    ASSERT_EQ(runReplayScript(replay, recording.str(), path, out), 0) << out.str();
    EXPECT_EQ(traceText(replay), played);
    EXPECT_EQ(replay.dump(), playedDump);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace headless
#endif
