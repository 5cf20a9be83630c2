// The web page streams the game in behind the splash in two downloads: the front of the game (the
// files hosts/web/front_assets.txt names) and then the rest, and Play waits only for the front. So the
// front must play from the splash's files and its own alone: each case here plays it from a folder
// holding just those, on a host that has not got the rest yet, and no picture, sound or particle file
// may be missing. The ad loading scene after the sauce station holds its full bar until the rest is
// in, and then opens the assembly station, which plays from the whole folder.
#include <engine/photo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "scratch_folder.h"
#include "screens/globals.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The asset names of one of hosts/web's download lists.
std::set<std::string> listedFiles(const char* list) {
    std::set<std::string> names;
    std::istringstream lines(readText(fs::path(PK_SOURCE_DIR) / "hosts/web" / list));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#') names.insert(line);
    }
    return names;
}

// What the page downloads with the code and before the first frame, as hosts/web/stage_assets.py sorts
// it: the fonts and the splash's own files.
std::set<std::string> splashFiles() {
    std::set<std::string> names = listedFiles("splash_assets.txt");
    for (const auto& entry : fs::directory_iterator(PK_ASSETS_DIR)) {
        if (entry.path().extension() == ".ttf") names.insert(entry.path().filename().string());
    }
    return names;
}

std::set<std::string> frontFiles() {
    return listedFiles("front_assets.txt");
}

// The game's files as a host that streams them has them: the splash's and the front's at launch,
// the rest when restArrives() is called. Music asked for before its file is in starts when it
// arrives, as the page plays it.
class StreamingHost : public headless::HeadlessHost {
public:
    explicit StreamingHost(const fs::path& folder) : HeadlessHost(folder.string()), folder_(folder) {}

    // A folder holding `wanted`, the files the host has at launch.
    static fs::path stage(const fs::path& folder, const std::set<std::string>& wanted) {
        fs::create_directories(folder);
        for (const std::string& name : wanted) {
            EXPECT_TRUE(fs::exists(fs::path(PK_ASSETS_DIR) / name)) << name << " is not an asset";
            fs::copy_file(fs::path(PK_ASSETS_DIR) / name, folder / name, fs::copy_options::skip_existing);
        }
        return folder;
    }

    bool frontArrived() const override { return true; }
    bool everythingArrived() const override { return arrived_; }

    void restArrives() {
        for (const auto& entry : fs::directory_iterator(PK_ASSETS_DIR)) {
            if (entry.is_regular_file()) {
                fs::copy_file(entry.path(), folder_ / entry.path().filename(), fs::copy_options::skip_existing);
            }
        }
        arrived_ = true;
        if (pendingMusic_) HeadlessHost::playMusic(pendingMusic_->first, pendingMusic_->second);
        pendingMusic_.reset();
    }

    void playMusic(const std::string& file, bool loop) override {
        if (!arrived_ && !fs::exists(folder_ / file)) {
            pendingMusic_ = {file, loop};
            return;
        }
        HeadlessHost::playMusic(file, loop);
    }

private:
    fs::path folder_;
    bool arrived_ = false;
    std::optional<std::pair<std::string, bool>> pendingMusic_;
};

// Through the splash onto the menu, every button of the menu but Play, then the pizza wall: its photo
// (when there is one) enlarged and put back, and Home.
const char* const kMenuAndWall =
    "wait 8.5\ntap 412 490\nwait 2.6\n"
    "tap 554 517\nwait 1\ntap 106 98\nwait 1\n"
    "tap 670 110\nwait 1\ntap 90 820\nwait 1\ntap 384 500\nwait 1\ntap 701 955\nwait 1\n";

struct Case {
    const char* name;
    std::vector<const char*> replays;  // played one after the other, from replays/
    const char* script;                // or this script
    int photos;                        // kept before the script starts
    std::vector<std::string> scenes;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<std::string> kIntoTheDough = {"lodingscreen", "Main_Screen", "Choose_Dough_Play_Area"};
const std::vector<std::string> kIntoTheAdScene = {"lodingscreen", "Main_Screen", "Choose_Dough_Play_Area",
                                                  "make_a_source_play_area", "Loading_Ad_Screen"};
const std::vector<std::string> kOntoTheWall = {"lodingscreen", "Main_Screen", "Pizza_Wall", "Main_Screen"};

const Case kCases[] = {
    {"front", {"front.replay"}, nullptr, 0, kIntoTheDough},
    {"idle_hint", {"guidance/hint_after_idle_on_dough.replay"}, nullptr, 0, kIntoTheDough},
    {"tool_before_its_turn", {"guidance/flour_box_before_its_turn.replay"}, nullptr, 0, kIntoTheDough},
    {"empty_wall", {}, kMenuAndWall, 0, kOntoTheWall},
    {"wall_with_a_photo", {}, kMenuAndWall, 1, kOntoTheWall},
    {"stations", {"dough.replay", "sauce.replay"}, nullptr, 0, kIntoTheAdScene},
    {"full_game", {"full-game.replay"}, nullptr, 0, kIntoTheAdScene},
};

class StreamedFront : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { Which_View = 1; }
};

TEST_P(StreamedFront, PlaysFromTheSplashAndFrontFilesAlone) {
    const Case& c = GetParam();
    Which_View = 1;
    std::set<std::string> front = splashFiles();
    front.merge(frontFiles());
    StreamingHost host(StreamingHost::stage(scratch::path(c.name), front));
    host.launch();
    for (int i = 0; i < c.photos; ++i) {
        host.keepPhoto(engine::PhotoShot{host.driver().buildFrame(), host.driver().canvas(), {0, 0, 40, 40}});
    }
    std::string script = c.script ? c.script : "";
    for (const char* replay : c.replays) script += readText(fs::path(PK_SOURCE_DIR) / "replays" / replay);
    std::ostringstream out;
    EXPECT_EQ(headless::runReplayScript(host, script, c.name, out), 0) << out.str();
    EXPECT_EQ(host.traceTexts("scene"), c.scenes);
    EXPECT_EQ(host.traceTexts("error"), std::vector<std::string>{}) << out.str();

    if (c.scenes.back() != "Loading_Ad_Screen") return;
    host.wait(5);
    EXPECT_EQ(host.traceTexts("scene").back(), "Loading_Ad_Screen") << "the full bar holds for the rest";
    host.restArrives();
    host.wait(0.2);
    EXPECT_EQ(host.traceTexts("scene").back(), "Add_Sauce_4_play_area");
    host.wait(5);
    EXPECT_EQ(host.traceTexts("error"), std::vector<std::string>{}) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamedFront, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The splash fills its bar and brings Play and More in from the first download alone.
TEST(StreamedSplash, PlaysFromItsOwnFilesAlone) {
    StreamingHost host(StreamingHost::stage(scratch::path("splash_alone"), splashFiles()));
    host.launch();
    host.wait(8.5);
    EXPECT_EQ(host.traceTexts("scene"), std::vector<std::string>{"lodingscreen"});
    EXPECT_EQ(host.traceTexts("error"), std::vector<std::string>{});
}

}  // namespace
