#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "render_fixture.h"

namespace {

using namespace render_test;

bool haveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// Under the sanitizer build the window's system libraries (D-Bus, the GL driver) leak a little at exit;
// the renderer's own memory is checked in this process by the other render tests.
constexpr const char* kChildEnvironment = "ASAN_OPTIONS=detect_leaks=0";

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real window under a virtual display: the game starts, draws frames, its music reaches the mixer,
// and the play it records replays on the virtual clock to the very same picture.
TEST(DesktopSmoke, GameStartsDrawsPlaysSoundAndRecordsAnExactReplay) {
#ifndef PK_DESKTOP_BIN
    GTEST_SKIP() << "pizza-kitchen is not part of this build";
#else
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string shot = tempPath("desktop_smoke.png"), sound = tempPath("desktop_smoke.raw"),
                      log = tempPath("desktop_smoke.log"), recording = tempPath("desktop_smoke.txt");
    std::remove(shot.c_str());
    std::remove(sound.c_str());
    const std::string command = "xvfb-run -a -s '-screen 0 800x900x24' env " + std::string(kChildEnvironment) +
                                " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk "
                                "SDL_DISKAUDIOFILE='" +
                                sound + "' '" PK_DESKTOP_BIN "' --window 576x768 --record '" + recording +
                                "' --screenshot-after 1.5 '" + shot + "' >'" + log + "' 2>&1";
    // Virtual displays started at the same moment by parallel test runs can collide; that is not our fault.
    int status = std::system(command.c_str());
    for (int retry = 0; retry < 3 && status != 0 && fileText(log).find("Xvfb failed to start") != std::string::npos;
         ++retry) {
        status = std::system(command.c_str());
    }
    ASSERT_EQ(status, 0) << fileText(log);

    EXPECT_NE(fileText(log).find("debug main pizza_kitchen_start"), std::string::npos) << fileText(log);
    Picture picture;
    std::string error;
    ASSERT_TRUE(engine::decodePng(fileBytes(shot), picture.decoded, error)) << error;
    EXPECT_EQ(picture.decoded.width, 768);
    EXPECT_EQ(picture.decoded.height, 1024);
    const engine::Color centre = picture.at(384, 512);
    EXPECT_GT(centre.r + centre.g + centre.b, 0) << "the splash screen was drawn";

    const std::vector<std::uint8_t> pcm = fileBytes(sound);
    ASSERT_FALSE(pcm.empty());
    std::size_t loud = 0;
    for (std::uint8_t byte : pcm) loud += byte != 0 ? 1 : 0;
    EXPECT_GT(loud, pcm.size() / 10) << "the mixed audio is not silence";

#ifdef PK_REPLAY_BIN
    const std::string replayShot = tempPath("desktop_smoke_replayed.png");
    const std::string replay = "(cat '" + recording + "'; echo 'screenshot " + replayShot +
                               "') | '" PK_REPLAY_BIN "' --assets '" PK_ASSETS_DIR "' - >'" + log + "' 2>&1";
    ASSERT_EQ(std::system(replay.c_str()), 0) << fileText(log);
    EXPECT_EQ(fileBytes(replayShot), fileBytes(shot)) << "the replay shows the same frame";
#endif
#endif
}

// Without a sound card the game still runs, after one warning.
TEST(DesktopSmoke, NoSoundDeviceMeansOneWarningAndSilence) {
#ifndef PK_DESKTOP_BIN
    GTEST_SKIP() << "pizza-kitchen is not part of this build";
#else
    const std::string log = tempPath("desktop_silent.log"), shot = tempPath("desktop_silent.png");
    const std::string command = std::string("env ") + kChildEnvironment +
                                " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver '" PK_DESKTOP_BIN
                                "' --screenshot-after 0.2 '" +
                                shot + "' >'" + log + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << fileText(log);
    const std::string text = fileText(log);
    const std::size_t warning = text.find("no sound device");
    ASSERT_NE(warning, std::string::npos) << text;
    EXPECT_EQ(text.find("no sound device", warning + 1), std::string::npos) << "only once: " << text;
    EXPECT_EQ(text.find("cannot play"), std::string::npos) << "no error per sound: " << text;
#endif
}

// A host that cannot start says why in one line and fails, instead of crashing.
TEST(DesktopSmoke, StartFailuresAreOneClearMessage) {
#ifndef PK_DESKTOP_BIN
    GTEST_SKIP() << "pizza-kitchen is not part of this build";
#else
    struct Failure {
        const char* environment;
        const char* arguments;
        const char* message;
    };
    const Failure failures[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "", "pizza-kitchen: no display"},
        {"env SDL_VIDEODRIVER=offscreen", "--assets /nonexistent/assets", "pizza-kitchen: no assets found"},
        {"env SDL_VIDEODRIVER=offscreen", "--window big", "pizza-kitchen: option --window"},
        {"env SDL_VIDEODRIVER=offscreen", "--fullscreen", "pizza-kitchen: unknown option"},
    };
    const std::string log = tempPath("desktop_failure.log");
    for (const Failure& f : failures) {
        const std::string command = std::string(f.environment) + " " + kChildEnvironment + " '" PK_DESKTOP_BIN "' " +
                                    f.arguments + " >'" + log + "' 2>&1";
        EXPECT_NE(std::system(command.c_str()), 0) << command;
        const std::string text = fileText(log);
        EXPECT_EQ(text.find(f.message), 0u) << command << "\n" << text;
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
    }
#endif
}

}  // namespace
