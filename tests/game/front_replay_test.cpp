/*
 * Runs the front.replay script against a freshly launched game and checks the resulting trace: the
 * order of scenes, no errors, and music that starts once.
 */
#include <fstream>
#include <sstream>

#include "front_fixture.h"

namespace front_tests {
namespace {

using FrontReplay = LaunchedGame;

TEST_F(FrontReplay, WalksFromTheSplashIntoTheDoughStation) {
    const std::string path = std::string(PK_SOURCE_DIR) + "/replays/front.replay";
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    std::stringstream script;
    script << file.rdbuf();

    std::ostringstream out;
    // A result of 0 means the script ran through; otherwise its collected output becomes the
    // failure message.
    EXPECT_EQ(headless::runReplayScript(host, script.str(), "front.replay", out), 0) << out.str();
    EXPECT_EQ(host.traceTexts("scene"),
              (std::vector<std::string>{"lodingscreen", "Main_Screen", "Choose_Dough_Play_Area"}));
    EXPECT_TRUE(host.traceTexts("error").empty()) << out.str();
    // Started once at launch; no hand-over restarts or changes it.
    EXPECT_EQ(host.traceTexts("music"), std::vector<std::string>{"fairies_background_music_2.mp3 loop"});
    // Counts the volume settings, so any later change fails here.
    EXPECT_EQ(host.traceTexts("music-volume").size(), 1u);
}

}  // namespace
}  // namespace front_tests
