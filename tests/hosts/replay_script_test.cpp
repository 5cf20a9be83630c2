/*
 * Checks how the text of a replay script becomes commands and how a headless host plays them. The
 * parse tests hand text straight to parseReplayScript and compare either the fields of a command
 * or the exact error. The run tests give text and a HeadlessHost to runReplayScript, then look at
 * the return value, the output stream, the clock and the frame count. A parse error leaves no
 * commands, so a bad script returns 2 with the clock still at zero. The grown-up's settings
 * outlive a run, so a test that checks them twice resets them in between.
 */
#include "hosts/headless/replay_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "hosts/headless/headless_host.h"
#include "screens/grownup_settings.h"

namespace headless {
namespace {

// One script line and the command it must turn into. The members with defaults come last, so a
// case spells out only what its line sets, and the defaults check that the parser leaves the other
// fields empty.
struct GoodLine {
    const char* line;
    ReplayOp op;
    std::vector<double> numbers;
    const char* file = "";
    // Counted from zero. The two spellings differ: "down2" is the second finger, so 1 here, while
    // "down#2" names finger 2 itself.
    int finger = 0;
    const char* settingName = "";
    const char* settingValue = "";
};

// Each case is a whole script of one line, so the limits sit beside the plain forms: 86400 seconds
// is the longest wait, 2147483647 the highest finger number, and a file name may hold spaces
// inside but loses those around it.
TEST(ReplayScriptParse, ReadsEveryCommand) {
    const GoodLine cases[] = {
        {"wait 1.5", ReplayOp::Wait, {1.5}},
        {"wait 0", ReplayOp::Wait, {0}},
        {"down 10 20", ReplayOp::Down, {10, 20}},
        {"move -3 4.25", ReplayOp::Move, {-3, 4.25}},
        {"up 1e2 0", ReplayOp::Up, {100, 0}},
        {"cancel 5 6", ReplayOp::Cancel, {5, 6}},
        {"down2 1 2", ReplayOp::Down, {1, 2}, "", 1},
        {"move2 1 2", ReplayOp::Move, {1, 2}, "", 1},
        {"up2 1 2", ReplayOp::Up, {1, 2}, "", 1},
        {"down#0 1 2", ReplayOp::Down, {1, 2}, "", 0},
        {"down#2 1 2", ReplayOp::Down, {1, 2}, "", 2},
        {"move#2 1 2", ReplayOp::Move, {1, 2}, "", 2},
        {"up#2 1 2", ReplayOp::Up, {1, 2}, "", 2},
        {"cancel#7 1 2", ReplayOp::Cancel, {1, 2}, "", 7},
        {"tap#3 1 2", ReplayOp::Tap, {1, 2}, "", 3},
        {"drag#12 1 2 3 4 0.5", ReplayOp::Drag, {1, 2, 3, 4, 0.5}, "", 12},
        {"down#2147483647 1 2", ReplayOp::Down, {1, 2}, "", 2147483647},
        {"tap 384 512", ReplayOp::Tap, {384, 512}},
        {"drag 1 2 3 4 0.5", ReplayOp::Drag, {1, 2, 3, 4, 0.5}},
        {"up#1 3 4 # finger 1 lifts", ReplayOp::Up, {3, 4}, "", 1},
        {"background", ReplayOp::Background, {}},
        {"foreground", ReplayOp::Foreground, {}},
        {"dump", ReplayOp::Dump, {}},
        {"screenshot shots/menu.png", ReplayOp::Screenshot, {}, "shots/menu.png"},
        {"screenshot  my menu.png  ", ReplayOp::Screenshot, {}, "my menu.png"},
        {"screenshot a..b/.hidden.png", ReplayOp::Screenshot, {}, "a..b/.hidden.png"},
        {"screenshot ./shots/menu.png", ReplayOp::Screenshot, {}, "./shots/menu.png"},
        {"wait 86400", ReplayOp::Wait, {86400}},
        {"tap 1e10 -1e12", ReplayOp::Tap, {1e10, -1e12}},
        {"move .5 -3.", ReplayOp::Move, {0.5, -3.0}},
        {"tap 1E+2 5e-324", ReplayOp::Tap, {100, 5e-324}},
        {"  \ttap 1 2   # the Play button", ReplayOp::Tap, {1, 2}},
        {"setting hint-delay 5", ReplayOp::Setting, {}, "", 0, "hint-delay", "5"},
        {"setting hint-delay 10", ReplayOp::Setting, {}, "", 0, "hint-delay", "10"},
        {"setting hint-delay 20", ReplayOp::Setting, {}, "", 0, "hint-delay", "20"},
        {"setting hint-delay off", ReplayOp::Setting, {}, "", 0, "hint-delay", "off"},
        {"setting easy-touch on   # she cannot drag yet", ReplayOp::Setting, {}, "", 0, "easy-touch", "on"},
        {"setting calm-motion off", ReplayOp::Setting, {}, "", 0, "calm-motion", "off"},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        ReplayScript script = parseReplayScript(c.line, "s.txt");
        // Asserted before the commands are indexed: a line that is refused leaves the list empty,
        // and commands[0] would then read past its end.
        ASSERT_EQ(script.error, "");
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0].op, c.op);
        // Compared exactly, with no tolerance. So "5e-324" has to arrive as the smallest double
        // above zero and not be rounded to 0, although "1e-400", which no double can hold, is
        // refused as a bad number.
        EXPECT_EQ(script.commands[0].numbers, c.numbers);
        EXPECT_EQ(script.commands[0].file, c.file);
        EXPECT_EQ(script.commands[0].finger, c.finger);
        EXPECT_EQ(script.commands[0].settingName, c.settingName);
        EXPECT_EQ(script.commands[0].settingValue, c.settingValue);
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
        {"screenshot /tmp/x.png", "replay.txt:1: screenshot file \"/tmp/x.png\" must be a relative path"},
        {"screenshot sub/../../x/precious.txt",
         "replay.txt:1: screenshot file \"sub/../../x/precious.txt\" must not leave the folder (\"..\")"},
        {"screenshot ..", "replay.txt:1: screenshot file \"..\" must not leave the folder (\"..\")"},
        {"screenshot a/..", "replay.txt:1: screenshot file \"a/..\" must not leave the folder (\"..\")"},
        {"wait 1e12", "replay.txt:1: duration \"1e12\" is longer than 24 hours"},
        {"wait 1e300", "replay.txt:1: duration \"1e300\" is longer than 24 hours"},
        {"wait 86400.5", "replay.txt:1: duration \"86400.5\" is longer than 24 hours"},
        {"drag 100 100 200 200 1e12", "replay.txt:1: duration \"1e12\" is longer than 24 hours"},
        {"wait -inf", "replay.txt:1: bad number \"-inf\""},
        {"wait 1e999", "replay.txt:1: bad number \"1e999\""},
        // What the C library's reader takes but a script never writes.
        {"wait +1", "replay.txt:1: bad number \"+1\""},
        {"wait 0x10", "replay.txt:1: bad number \"0x10\""},
        {"wait 1e", "replay.txt:1: bad number \"1e\""},
        {"wait .", "replay.txt:1: bad number \".\""},
        {"wait infinity", "replay.txt:1: bad number \"infinity\""},
        {"wait 1e-400", "replay.txt:1: bad number \"1e-400\""},
        {"tap 1e300 5", "replay.txt:1: point \"1e300\" is too far off the canvas"},
        {"drag 1 2 3 -1e40 1", "replay.txt:1: point \"-1e40\" is too far off the canvas"},
        {"wait 1\nbad\nworse", "replay.txt:2: unknown command \"bad\""},
        {"cancel 1", "replay.txt:1: cancel takes 2 arguments, got 1"},
        {"down# 1 2", "replay.txt:1: bad finger number \"down#\""},
        {"down#-1 1 2", "replay.txt:1: bad finger number \"down#-1\""},
        {"down#+1 1 2", "replay.txt:1: bad finger number \"down#+1\""},
        {"down#1.5 1 2", "replay.txt:1: bad finger number \"down#1.5\""},
        {"down#2x 1 2", "replay.txt:1: bad finger number \"down#2x\""},
        {"down#2147483648 1 2", "replay.txt:1: bad finger number \"down#2147483648\""},
        {"down2#3 1 2", "replay.txt:1: down2 takes no finger number"},
        {"wait#2 1", "replay.txt:1: wait takes no finger number"},
        {"jump#2 1", "replay.txt:1: unknown command \"jump#2\""},
        {"screenshot .git/config",
         "replay.txt:1: screenshot file \".git/config\" must not go into a hidden folder "
         "(\".git\")"},
        {"screenshot shots/.ssh/a.png",
         "replay.txt:1: screenshot file \"shots/.ssh/a.png\" must not go into a "
         "hidden folder (\".ssh\")"},
        // A grown-up's setting must name a setting the game knows and one of its values.
        {"wait 1\nsetting hint-delay 7", "replay.txt:2: setting: hint-delay takes 5, 10, 20 or off, not \"7\""},
        {"setting hint-delay 5.0", "replay.txt:1: setting: hint-delay takes 5, 10, 20 or off, not \"5.0\""},
        {"setting easy-touch yes", "replay.txt:1: setting: easy-touch takes on or off, not \"yes\""},
        {"setting Calm-Motion on",
         "replay.txt:1: setting: unknown setting \"Calm-Motion\" (the settings are hint-delay, easy-touch, "
         "calm-motion)"},
        {"setting short-waits on",
         "replay.txt:1: setting: unknown setting \"short-waits\" (the settings are hint-delay, easy-touch, "
         "calm-motion)"},
        {"setting", "replay.txt:1: setting takes a name and a value, got 0 words"},
        {"setting easy-touch", "replay.txt:1: setting takes a name and a value, got 1 word"},
        {"setting easy-touch on off", "replay.txt:1: setting takes a name and a value, got 3 words"},
        {"setting#1 easy-touch on", "replay.txt:1: setting takes no finger number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ReplayScript script = parseReplayScript(c.text, "replay.txt");
        EXPECT_EQ(script.error, c.error);
        // Good lines before the bad one are dropped as well: "wait 1\nbad\nworse" must not leave
        // the wait behind, or a caller could play half a script.
        EXPECT_TRUE(script.commands.empty());
    }
}

// Scripts come from strangers and their errors go to a terminal: what the script wrote is echoed with
// every byte that is not printable ASCII escaped, and no more than 60 bytes of it; a line longer than any
// command needs is not echoed at all.
TEST(ReplayScriptParse, ErrorLinesEscapeAndCutTheScriptsText) {
    // Exactly at the echo limit: 60 bytes come back whole, and one more gets the cut marked with
    // "...". In the long screenshot name the slash counts too, so 59 letters follow it.
    const std::string sixty(60, 'x');
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"wait \x1b]0;PWNED\x07\x1b[2J", "replay.txt:1: bad number \"\\x1b]0;PWNED\\x07\\x1b[2J\""},
        {"jump\x9b\xc3\xa9\\\"", "replay.txt:1: unknown command \"jump\\x9b\\xc3\\xa9\\\\\\\"\""},
        {"setting calm-motion \x1b[2J", "replay.txt:1: setting: calm-motion takes on or off, not \"\\x1b[2J\""},
        {sixty, "replay.txt:1: unknown command \"" + sixty + "\""},
        {sixty + "y", "replay.txt:1: unknown command \"" + sixty + "...\""},
        {"screenshot /" + std::string(8000, 'a'),
         "replay.txt:1: screenshot file \"/" + std::string(59, 'a') + "...\" must be a relative path"},
        {"wait 1\n" + std::string(8193, 'x'), "replay.txt:2: a line may be at most 8192 bytes"},
    };
    for (const auto& c : cases) {
        // One of the texts is over 8000 bytes long, so only its start goes into the failure
        // message.
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(parseReplayScript(c.text, "replay.txt").error, c.error);
    }
}

// Each line is within its limits, but a script as a whole may not play for weeks or hold millions of
// commands: it is refused at the line that passes either, before anything runs.
TEST(ReplayScriptParse, AScriptMayPlayAWeekAndHaveAMillionLines) {
    std::string week;
    // Seven waits of 86400 seconds make 604800, exactly a week, which is still accepted.
    for (int day = 0; day < 7; ++day) week += "wait 86400\n";
    EXPECT_EQ(parseReplayScript(week, "s.txt").error, "");
    EXPECT_EQ(parseReplayScript(week + "drag 1 2 3 4 0.1\n", "s.txt").error,
              "s.txt:8: the script plays more than 7 days of game time");
    // A dump takes no game time, so only the limit on the count can be met here, not the one on
    // the week.
    std::string million;
    for (int line = 0; line < 1'000'000; ++line) million += "dump\n";
    EXPECT_EQ(parseReplayScript(million, "s.txt").error, "");
    EXPECT_EQ(parseReplayScript(million + "\n# a comment\ndump\n", "s.txt").error,
              "s.txt:1000003: a script may have at most 1000000 lines");
}

// A NUL would cut the name short where the file is opened, so "a<NUL>b.png" would write "a".
TEST(ReplayScriptParse, ANulInAScreenshotNameIsAnError) {
    // The length is given because a string built from the bare literal would end at the NUL. It is
    // 7 bytes for the first line, 12 up to the "a", 1 for the NUL, 5 for "b.png" and 1 for the
    // line's end: 26.
    const ReplayScript script = parseReplayScript(std::string("wait 1\nscreenshot a\0b.png\n", 26), "replay.txt");
    EXPECT_EQ(script.error, "replay.txt:2: screenshot file name holds a NUL byte");
}

// The settings are the host's: a script changes them where its line stands, and a bad line changes none.
TEST(ReplayScriptRun, SettingLinesTakeEffectWhereTheyStand) {
    HeadlessHost host(PK_FIXTURES_DIR);
    // An empty scene gives the engine something to run without launching the game.
    host.engine().scenes().runWithScene(engine::Scene::create());
    std::ostringstream out;
    EXPECT_EQ(runReplayScript(host, "setting hint-delay 20\nsetting easy-touch on\nwait 1\nsetting calm-motion on\n",
                              "s.txt", out),
              0);
    // All three changes must still hold once the run is over, including the two made before the
    // wait.
    EXPECT_EQ(kitchen::settingWords(kitchen::grownupSettings()),
              (std::vector<std::string>{"hint-delay 20", "easy-touch on", "calm-motion on"}));
    // The first run left easy-touch on. Without this reset the last check would see that old value
    // and fail, whatever the second script did.
    kitchen::grownupSettings() = {};
    // The first line is good and comes before the bad one, yet it must not take effect: the whole
    // text is parsed before any command runs.
    EXPECT_EQ(runReplayScript(host, "setting easy-touch on\nsetting easy-touch maybe\n", "s.txt", out), 2);
    EXPECT_FALSE(kitchen::grownupSettings().easyTouch);
}

TEST(ReplayScriptRun, BadScriptPrintsOneErrorAndRunsNothing) {
    HeadlessHost host(PK_FIXTURES_DIR);
    std::ostringstream out;
    EXPECT_EQ(runReplayScript(host, "wait 2\njump\n", "bad.txt", out), 2);
    // The error is written as a trace line at time zero, and it is the only output: the wait
    // before it left no mark.
    EXPECT_EQ(out.str(), "0.000 error bad.txt:2: unknown command \"jump\"\n");
    // Shows that the two seconds of the good first line were not played.
    EXPECT_EQ(host.now(), 0.0);
}

TEST(ReplayScriptRun, GoodScriptAdvancesTheClockAndReturnsZero) {
    HeadlessHost host(PK_FIXTURES_DIR);
    host.engine().scenes().runWithScene(engine::Scene::create());
    std::ostringstream out;
    EXPECT_EQ(runReplayScript(host, "wait 0.5\ntap 1 1\ndrag 0 0 10 10 0.25\ndump\n", "good.txt", out), 0);
    // The clock runs at 60 frames a second: the wait of 0.5 gives 30 frames, the drag of 0.25
    // gives 15, and the tap adds none. That is 45 frames, which is also why the dump is stamped
    // 0.750.
    EXPECT_EQ(host.engine().frameCount(), 45u);
    EXPECT_NE(out.str().find("0.750 dump\n- Scene "), std::string::npos) << out.str();
}

// A test plays a script, then goes on with the same host: the script's stream may be gone by then.
TEST(ReplayScriptRun, TheTraceEchoEndsWithTheRun) {
    HeadlessHost host(PK_FIXTURES_DIR);
    // One script that plays to its end and one that fails to parse, since the echo has to be taken
    // off the host on both ways out.
    for (const char* script : {"wait 0.1\n", "jump\n"}) {
        std::ostringstream out;
        runReplayScript(host, script, "echo.txt", out);
        const std::string echoed = out.str();
        // The host records this in its own trace. If the echo were still attached, the line would
        // also show up in the stream, which goes away at the end of this pass of the loop.
        host.record("log", "after the run");
        EXPECT_EQ(out.str(), echoed) << script;
    }
}

}  // namespace
}  // namespace headless
