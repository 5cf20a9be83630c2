// The committed full-game replay, run by the built tool as a bug report or CI would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Trace {
    int status = -1;
    std::vector<std::string> lines;  // without the time

    std::vector<std::string> of(const std::string& kind) const {
        std::vector<std::string> texts;
        for (const std::string& line : lines) {
            if (line.rfind(kind + " ", 0) == 0) texts.push_back(line.substr(kind.size() + 1));
        }
        return texts;
    }
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

Trace runFullGame() {
    Trace trace;
    const std::string command = std::string("'") + PK_REPLAY_BIN + "' --assets '" + PK_ASSETS_DIR + "' '" +
                                PK_SOURCE_DIR + "/replays/full-game.replay'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return trace;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int wait = pclose(pipe);
    trace.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos && !line.empty() && line[0] != ' ')
            trace.lines.push_back(line.substr(space + 1));
    }
    return trace;
}

TEST(FullGameReplay, PlaysEveryStationAndComesHomeToTheMenu) {
    const Trace trace = runFullGame();
    ASSERT_EQ(trace.status, 0);
    EXPECT_EQ(trace.of("scene"), (std::vector<std::string>{"lodingscreen", "Main_Screen", "Choose_Dough_Play_Area",
                                                           "make_a_source_play_area", "Loading_Ad_Screen",
                                                           "Add_Sauce_4_play_area", "Main_Screen"}));
    EXPECT_TRUE(trace.of("error").empty());
    // The rolling overlay and the loading scene each ask for the first ad unit; the finale for the second.
    EXPECT_EQ(trace.of("url"), (std::vector<std::string>{"ca-app-pub-0000000000000000/0000000001",
                                                         "ca-app-pub-0000000000000000/0000000001",
                                                         "ca-app-pub-0000000000000000/0000000002"}));
    const char* keyLines[] = {
        "music fairies_background_music_2.mp3 loop",
        "log Plate_Mix1",           // cheddar chosen
        "log pass_value-->>>6",     // six cheddar pieces laid
        "log Plate_Mix2",           // mozzarella chosen
        "log var_111111---->>>15",  // the fifth mushroom
        "log hair_usew",            // a hair
        "log mouth_panel",          // a mouth
        "sound kids_arrive.mp3",    // the finale
    };
    for (const char* line : keyLines) EXPECT_TRUE(trace.has(line)) << line;

    // The children come to the table once, before Home: one answer to a pizza with a face.
    const auto finale = std::find(trace.lines.begin(), trace.lines.end(), "sound kids_arrive.mp3");
    std::vector<std::string> answers;
    for (auto line = finale; line != trace.lines.end(); ++line) {
        if (line->rfind("reaction ", 0) == 0) answers.push_back(line->substr(9));
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].rfind("funny_face_", 0) == 0 || answers[0].rfind("rare_", 0) == 0) << answers[0];
}

}  // namespace
