/*
 * Covers replay scripts in two stages: parsing text into commands, then running them on a headless
 * host. Parsing gives either the commands, each with its operation, numbers, file and line, or one
 * error naming script and line and no commands at all. Running returns 0 for a good script and 2
 * for one that does not parse, and writes its trace to the given stream.
 */
#include "hosts/headless/replay_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "hosts/headless/headless_host.h"

namespace headless {
namespace {

struct GoodLine {
    const char* line;
    ReplayOp op;
    std::vector<double> numbers;
    // Stays empty for the commands that take no file, which lets one loop check every case.
    const char* file = "";
};

TEST(ReplayScriptParse, ReadsEveryCommand) {
    // Numbers may be negative or in exponent form, so 1e2 reads as 100. A screenshot name is the
    // rest of the line with its outer blanks trimmed, so it can contain spaces. Text from #
    // onwards is ignored.
    const GoodLine cases[] = {
        {"wait 1.5", ReplayOp::Wait, {1.5}},
        {"wait 0", ReplayOp::Wait, {0}},
        {"down 10 20", ReplayOp::Down, {10, 20}},
        {"move -3 4.25", ReplayOp::Move, {-3, 4.25}},
        {"up 1e2 0", ReplayOp::Up, {100, 0}},
        {"down2 1 2", ReplayOp::Down2, {1, 2}},
        {"move2 1 2", ReplayOp::Move2, {1, 2}},
        {"up2 1 2", ReplayOp::Up2, {1, 2}},
        {"tap 384 512", ReplayOp::Tap, {384, 512}},
        {"drag 1 2 3 4 0.5", ReplayOp::Drag, {1, 2, 3, 4, 0.5}},
        {"background", ReplayOp::Background, {}},
        {"foreground", ReplayOp::Foreground, {}},
        {"dump", ReplayOp::Dump, {}},
        {"screenshot shots/menu.png", ReplayOp::Screenshot, {}, "shots/menu.png"},
        {"screenshot  my menu.png  ", ReplayOp::Screenshot, {}, "my menu.png"},
        {"  \ttap 1 2   # the Play button", ReplayOp::Tap, {1, 2}},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        ReplayScript script = parseReplayScript(c.line, "s.txt");
        ASSERT_EQ(script.error, "");
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0].op, c.op);
        EXPECT_EQ(script.commands[0].numbers, c.numbers);
        EXPECT_EQ(script.commands[0].file, c.file);
    }
}

TEST(ReplayScriptParse, SkipsCommentsAndBlankLinesButCountsThem) {
    ReplayScript script = parseReplayScript("# start\n\n   \nwait 1\r\n# more\ndump\n", "s.txt");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[1].line, 6);
}

TEST(ReplayScriptParse, NamesScriptAndLineOfTheFirstError) {
    // Good lines ahead of the error are discarded too, and a second bad line goes unmentioned. C
    // number parsing accepts nan and inf, so they need refusing explicitly. Only durations must
    // not be negative; coordinates may be.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\nwait 1\njump 3", "replay.txt:3: unknown command \"jump\""},
        {"Wait 1", "replay.txt:1: unknown command \"Wait\""},
        {"wait", "replay.txt:1: wait takes 1 argument, got 0"},
        {"tap 1", "replay.txt:1: tap takes 2 arguments, got 1"},
        {"dump now", "replay.txt:1: dump takes 0 arguments, got 1"},
        {"drag 1 2 3 4", "replay.txt:1: drag takes 5 arguments, got 4"},
        {"tap 1 two", "replay.txt:1: bad number \"two\""},
        {"wait 1s", "replay.txt:1: bad number \"1s\""},
        {"wait nan", "replay.txt:1: bad number \"nan\""},
        {"wait inf", "replay.txt:1: bad number \"inf\""},
        {"wait -1", "replay.txt:1: negative duration \"-1\""},
        {"drag 1 2 3 4 -0.5", "replay.txt:1: negative duration \"-0.5\""},
        {"screenshot", "replay.txt:1: screenshot needs a file name"},
        {"screenshot # no name", "replay.txt:1: screenshot needs a file name"},
        {"wait 1\nbad\nworse", "replay.txt:2: unknown command \"bad\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ReplayScript script = parseReplayScript(c.text, "replay.txt");
        EXPECT_EQ(script.error, c.error);
        EXPECT_TRUE(script.commands.empty());
    }
}

TEST(ReplayScriptRun, BadScriptPrintsOneErrorAndRunsNothing) {
    HeadlessHost host(PK_FIXTURES_DIR);
    std::ostringstream out;
    EXPECT_EQ(runReplayScript(host, "wait 2\njump\n", "bad.txt", out), 2);
    EXPECT_EQ(out.str(), "0.000 error bad.txt:2: unknown command \"jump\"\n");
    // The valid wait 2 comes before the bad line, so a clock still at zero shows that the whole
    // script is parsed before anything runs.
    EXPECT_EQ(host.now(), 0.0);
}

TEST(ReplayScriptRun, GoodScriptAdvancesTheClockAndReturnsZero) {
    HeadlessHost host(PK_FIXTURES_DIR);
    host.engine().scenes().runWithScene(engine::Scene::create());
    std::ostringstream out;
    EXPECT_EQ(runReplayScript(host, "wait 0.5\ntap 1 1\ndrag 0 0 10 10 0.25\ndump\n", "good.txt", out), 0);
    // 0.5 s gives 30 frames and the 0.25 s drag 15, while the tap adds none; 45/60 is the 0.750 in
    // the dump's time below.
    EXPECT_EQ(host.engine().frameCount(), 45u);
    EXPECT_NE(out.str().find("0.750 dump\n- Scene "), std::string::npos) << out.str();
}

}  // namespace
}  // namespace headless
