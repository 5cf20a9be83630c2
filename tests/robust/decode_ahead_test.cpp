// Pictures decoded ahead on worker threads (the replay tool) must not show: the full game gives the
// same trace, line for line and at the same game times, and the same texture ids, with or without them,
// also when a picture is missing or broken and its error line must come when a screen asks for it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/robust/full_game.h"

namespace {

struct Game {
    std::vector<std::string> trace;
    std::map<std::string, std::uint64_t> ids;  // of every cached picture
};

Game play(const robust::ScratchAssets& assets, int pictureThreads) {
    headless::HeadlessHost host(assets.dir().string());
    host.decodePicturesAhead(pictureThreads);
    EXPECT_EQ(robust::playFullGame(host), 0);
    Game game;
    for (const headless::TraceLine& line : host.trace())
        game.trace.push_back(std::to_string(line.time) + " " + line.kind + " " + line.text);
    for (const std::string& file : assets.files()) {
        if (host.engine().textures().contains(file)) game.ids[file] = host.engine().textures().get(file)->id;
    }
    return game;
}

TEST(DecodeAhead, LeavesTheTraceAndTheTextureIdsAsWithout) {
    struct Case {
        const char* file;  // null: the assets as shipped
        bool hidden;       // else overwritten with a broken PNG
    };
    const Case cases[] = {
        {nullptr, false},
        {"Main_Screen_Bg.png", true},  // the menu's background, missing
        {"Oven.png", false},           // the assembly station's oven, broken
        {"MANIFEST.txt", true},        // nothing to decode ahead
    };
    using namespace std::string_literals;  // the bytes hold zeros
    robust::ScratchAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "shipped assets");
        if (c.file && c.hidden) assets.hide(c.file);
        if (c.file && !c.hidden) assets.overwrite(c.file, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s);
        const Game alone = play(assets, 0);
        const Game ahead = play(assets, 3);
        EXPECT_EQ(ahead.trace, alone.trace);
        EXPECT_EQ(ahead.ids, alone.ids);
        EXPECT_GT(alone.ids.size(), 100u);
        if (c.file) assets.restore(c.file);
    }
}

}  // namespace
