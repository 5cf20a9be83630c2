// The full game with each asset removed in turn, and with each kind of asset corrupted: nothing
// crashes, each file the game uses gives exactly one error line naming it, and Home still leads
// back to the main menu.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/robust/full_game.h"

namespace {

// Remembers every asset the engine asks for.
class RecordingHost : public headless::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override {
        asked.insert(name);
        return HeadlessHost::read(name, bytes, error);
    }
    std::set<std::string> asked;
};

// The files one full game loads or plays, from a run on intact assets.
std::set<std::string> filesTheGameUses(const std::string& assetsDir) {
    RecordingHost host(assetsDir);
    robust::playFullGame(host);
    std::set<std::string> used = host.asked;
    for (const std::string& sound : host.traceTexts("sound")) used.insert(sound);
    for (const std::string& music : host.traceTexts("music")) used.insert(music.substr(0, music.rfind(' ')));
    return used;
}

struct Outcome {
    int status = -1;
    std::string lastScene;
    std::vector<std::string> errors;
};

Outcome playOn(const std::string& assetsDir) {
    headless::HeadlessHost host(assetsDir);
    Outcome outcome;
    outcome.status = robust::playFullGame(host);
    const std::vector<std::string> scenes = host.traceTexts("scene");
    if (!scenes.empty()) outcome.lastScene = scenes.back();
    outcome.errors = host.traceTexts("error");
    return outcome;
}

void expectOneErrorFor(const Outcome& outcome, const std::string& file, bool used) {
    EXPECT_EQ(outcome.status, 0) << file;
    EXPECT_EQ(outcome.lastScene, "Main_Screen") << file;
    ASSERT_EQ(outcome.errors.size(), used ? 1u : 0u)
        << file << (outcome.errors.empty() ? "" : ": ") << (outcome.errors.empty() ? "" : outcome.errors[0]);
    for (const std::string& error : outcome.errors)
        EXPECT_NE(error.find("\"" + file + "\""), std::string::npos) << error;
}

// The assets are split in shards so that ctest runs them side by side.
constexpr int kShards = 8;

class EachAssetRemoved : public ::testing::TestWithParam<int> {};

TEST_P(EachAssetRemoved, GivesOneErrorNamingItAndTheGameComesHome) {
    robust::ScratchAssets assets;
    const std::set<std::string> used = filesTheGameUses(assets.dir().string());
    const std::vector<std::string> files = assets.files();
    for (std::size_t n = static_cast<std::size_t>(GetParam()); n < files.size(); n += kShards) {
        assets.hide(files[n]);
        expectOneErrorFor(playOn(assets.dir().string()), files[n], used.count(files[n]) != 0);
        assets.restore(files[n]);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EachAssetRemoved, ::testing::Range(0, kShards));

TEST(CorruptAssets, EachKindGivesOneErrorNamingItAndTheGameComesHome) {
    struct Case {
        const char* file;
        std::string bytes;
    };
    using namespace std::string_literals;  // the bytes hold zeros
    const std::string pngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s;
    const Case cases[] = {
        {"Play_Button.png", pngStart},                     // truncated PNG
        {"Pizza_Dough.png", "not a picture at all"},       // not a PNG
        {"tool_particle_11.plist", "<plist><dict><key>"},  // garbage plist
        {"star123.plist", "bplist00\xff\xff\xff"s},        // broken binary plist
        {"Button_Click.mp3", ""},                          // empty MP3
        {"fairies_background_music_2.mp3", ""},            // empty music
        {"DejaVuSans.ttf", "\0\1\0\0 this is no font"s},   // broken font
    };
    robust::ScratchAssets assets;
    for (const Case& c : cases) {
        assets.overwrite(c.file, c.bytes);
        expectOneErrorFor(playOn(assets.dir().string()), c.file, true);
        assets.restore(c.file);
    }
}

}  // namespace
