// Runs the built pizza-replay on small scripts, as a bug report or the README would.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The paths are in single quotes so that the shell keeps spaces in them, and the text ends in a
// space so that arguments can be appended directly.
const std::string kTool = std::string("'") + PK_REPLAY_BIN + "' --assets '" + PK_ASSETS_DIR + "' ";

struct ToolRun {
    // Stays -1 when the shell could not be started or did not exit by itself, so it cannot be
    // mistaken for an exit status, which is 0 to 255.
    int status = -1;
    std::string out;
};

// Gives each test a folder of its own, made before it and removed after it, and the means to run
// the tool through a real shell and collect what it prints.
class ReplayTool : public ::testing::Test {
protected:
    ReplayTool() {
        // Other test runs may be going on at the same time: the process id keeps the folders apart.
        dir = fs::temp_directory_path() /
              ("pk-replay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        // Process ids are used again, so a folder left by an earlier run that was cut off may have
        // the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ReplayTool() override { fs::remove_all(dir); }

    // Runs `text` with bash (for process substitution) from a file in the test's folder.
    ToolRun runShell(const std::string& text) {
        // Only the file's name passes through the shell that popen starts. Quotes and
        // here-documents in the text therefore reach bash unchanged.
        const fs::path file = dir / "run.sh";
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before bash opens it.
        std::ofstream(file) << text << '\n';
        ToolRun run;
        // Only standard output is collected; standard error goes wherever the test's own goes.
        FILE* pipe = popen(("bash '" + file.string() + "'").c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        // Appends by count, not as a C string, so a NUL in the output does not cut it short. The
        // pipe is read to its end before pclose, which waits for the shell.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
        const int wait = pclose(pipe);
        run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
        return run;
    }

    // Runs the tool with `args` appended; `args` is shell text.
    ToolRun runTool(const std::string& args) { return runShell(kTool + args); }

    // Runs the tool on a script of `text`, with `options` before the script's name.
    ToolRun runScript(const std::string& text, const std::string& options = "") {
        const fs::path script = dir / "replay.txt";
        // Nothing is added to the text, not even a final line end, and a NUL inside it is written
        // too.
        std::ofstream(script) << text;
        return runTool(options + " '" + script.string() + "'");
    }

    fs::path dir;
};

bool has(const ToolRun& run, const std::string& text) {
    return run.out.find(text) != std::string::npos;
}

TEST_F(ReplayTool, LaunchesTheGameOnTheVirtualClock) {
    const ToolRun run = runScript("# open the splash screen\nwait 1\ndump\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(has(run, "0.000 platform-log debug main pizza_kitchen_start\n")) << run.out;
    EXPECT_TRUE(has(run, "0.000 scene lodingscreen\n")) << run.out;
    EXPECT_TRUE(has(run, "1.000 dump\n- Scene ")) << run.out;
    EXPECT_TRUE(has(run, " lodingscreen image=- text=- pos=")) << run.out;
}

TEST_F(ReplayTool, ShortWaitsAskForTheDoughStationsAdSooner) {
    // The overlay is laid as the rolling starts; its request comes at 30 percent of its bar.
    const std::string dough = "'" + std::string(PK_SOURCE_DIR) + "/replays/dough.replay'";
    // The shorter waits bring the request forward by 2.7 seconds of game time, from 51.7 to 49.0.
    EXPECT_TRUE(has(runTool(dough), "51.700 log vortlan11111\n"));
    EXPECT_TRUE(has(runTool("--short-waits " + dough), "49.000 log vortlan11111\n"));
}

TEST_F(ReplayTool, BackgroundFreezesGameTime) {
    // The script waits 6.5 seconds in all, but the 5 between background and foreground do not
    // count, so the dump is stamped 1.500.
    const ToolRun run = runScript("wait 1\nbackground\nwait 5\nforeground\nwait 0.5\ndump\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(has(run, "\n1.500 dump\n")) << run.out;
}

TEST_F(ReplayTool, ReadsTheScriptFromStandardInput) {
    // The name "-" stands for standard input. The quotes around EOF keep the shell from expanding
    // anything in the script.
    const ToolRun run = runTool("- <<'EOF'\nwait 0.25\ndump\nEOF");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(has(run, "\n0.250 dump\n")) << run.out;
}

TEST_F(ReplayTool, ScriptErrorsStopWithStatusTwo) {
    ToolRun run = runScript("wait 1\n\njump 3\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(has(run, "error " + (dir / "replay.txt").string() + ":3: unknown command \"jump\"\n")) << run.out;
    // The first line is good and would have moved the clock to 1.000, so no such time may appear.
    EXPECT_FALSE(has(run, "1.000")) << run.out;

    const fs::path missing = dir / "missing.txt";
    run = runTool("'" + missing.string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "0.000 error cannot read script \"" + missing.string() + "\": no such file\n");

    // An unknown option is judged by its status alone; what it writes to standard error is thrown
    // away.
    run = runTool("--frobnicate 2>/dev/null");
    EXPECT_EQ(run.status, 2);
}

TEST_F(ReplayTool, ScreenshotWritesAPng) {
    const fs::path shot = dir / "splash shot.png";
    const ToolRun run = runScript("wait 0.5\nscreenshot splash shot.png\nwait 0.5\n", "--out '" + dir.string() + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(has(run, "\n0.500 screenshot splash shot.png\n")) << run.out;
    std::ifstream png(shot, std::ios::binary);
    // Enough for the start of a PNG: 8 bytes of signature, 4 of length and 4 of chunk type, then
    // the width at byte 16 and the height at byte 20.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // Fails when the file is missing and also when it holds fewer than 24 bytes.
    ASSERT_TRUE(png) << run.out;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG");
    // PNG stores its numbers with the highest byte first: the width 768 is the bytes 0, 0, 3, 0,
    // and 3 << 8 is 768.
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(be32(16), 768);
    EXPECT_EQ(be32(20), 1024);
}

// Scripts travel in bug reports: a received one writes only below the folder it is played in.
TEST_F(ReplayTool, ScreenshotsStayInsideTheFolderTheScriptIsPlayedIn) {
    // The folder "sub" is made beforehand because a screenshot into a folder that is not there is
    // an error.
    fs::create_directories(dir / "played here" / "sub");
    std::ofstream(dir / "precious.txt") << "keep me";
    const ToolRun here = runTool("--out '" + (dir / "played here").string() + "' - <<'EOF'\nscreenshot sub/a.png\nEOF");
    EXPECT_EQ(here.status, 0) << here.out;
    EXPECT_TRUE(fs::exists(dir / "played here" / "sub" / "a.png"));
    // Without --out, the current folder.
    const ToolRun current = runShell("cd '" + dir.string() + "' && " + kTool + "- <<'EOF'\nscreenshot b.png\nEOF");
    EXPECT_EQ(current.status, 0) << current.out;
    EXPECT_TRUE(fs::exists(dir / "b.png"));
    // The NUL case gives its length, 18, so that the literal is not cut at the "a": 12 bytes, the
    // NUL, and 5 for "b.png".
    const struct {
        std::string line;
        const char* error;
    } refused[] = {
        {"screenshot sub/../../precious.txt", "must not leave the folder"},
        {"screenshot ../precious.txt", "must not leave the folder"},
        {"screenshot " + (dir / "precious.txt").string(), "must be a relative path"},
        {std::string("screenshot a\0b.png", 18), "NUL byte"},
    };
    for (const auto& r : refused) {
        // The wait puts the refused line second and would stamp 1.000 if it were played, so the
        // checks below can tell a refusal while parsing from one in the middle of the run.
        const ToolRun run = runScript("wait 1\n" + r.line + "\n", "--out '" + (dir / "played here").string() + "'");
        EXPECT_EQ(run.status, 2) << r.error;
        EXPECT_TRUE(has(run, "replay.txt:2: ")) << run.out;
        EXPECT_TRUE(has(run, r.error)) << run.out;
        EXPECT_FALSE(has(run, "1.000")) << "nothing runs: " << run.out;
    }
    std::ifstream precious(dir / "precious.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "keep me");
    // A name cut at its NUL would have left a file called "a" here.
    EXPECT_FALSE(fs::exists(dir / "played here" / "a"));
}

// A received script replaced files below its folder (its own text, git's config) and wrote through
// symbolic links out of it: a screenshot is a new file, reached through no link.
TEST_F(ReplayTool, ScreenshotsNeverReplaceAFileNorFollowALink) {
    const fs::path out = dir / "played here";
    fs::create_directories(out / "sub");
    fs::create_directories(dir / "elsewhere");
    std::ofstream(out / "notes.txt") << "keep me";
    fs::create_directory_symlink(dir / "elsewhere", out / "sub" / "link");
    // The target does not exist, so a check that follows the link would find nothing in the way,
    // and opening the name for writing would create the file outside the folder.
    fs::create_symlink(dir / "elsewhere" / "target.png", out / "dangling.png");
    // The first three are refused when the screenshot is taken, hence the time 0.500. The hidden
    // folder is refused from its name alone while the script is parsed, so that error names the
    // script and line.
    const struct {
        std::string file;
        std::string error;
    } refused[] = {
        {"notes.txt", "0.500 error cannot write screenshot \"notes.txt\": it already exists\n"},
        {"sub/link/escaped.png",
         "0.500 error cannot write screenshot \"sub/link/escaped.png\": \"sub/link\" is a symbolic link\n"},
        {"dangling.png", "0.500 error cannot write screenshot \"dangling.png\": \"dangling.png\" is a symbolic link\n"},
        {".git/config", "error " + (dir / "replay.txt").string() +
                            ":2: screenshot file \".git/config\" must not go into a hidden folder (\".git\")\n"},
    };
    for (const auto& r : refused) {
        const ToolRun run = runScript("wait 0.5\nscreenshot " + r.file + "\ndump\n", "--out '" + out.string() + "'");
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_TRUE(has(run, r.error)) << run.out;
        EXPECT_FALSE(has(run, "dump")) << run.out;
    }
    std::ifstream notes(out / "notes.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "keep me");
    // Stays empty only if neither the linked folder nor the dangling link was written through.
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
    EXPECT_FALSE(fs::exists(out / ".git"));
}

TEST_F(ReplayTool, AFailedScreenshotStopsTheRunWithStatusTwo) {
    const ToolRun run =
        runScript("wait 0.5\nscreenshot no such folder/shot.png\nwait 0.5\ndump\n", "--out '" + dir.string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(has(run, "0.500 error ")) << run.out;
    // The failure ends the run, so the commands after the screenshot are not played.
    EXPECT_FALSE(has(run, "dump")) << run.out;
}

// What the options name must be there before anything runs: one error line, status 2.
TEST_F(ReplayTool, AssetsAndOutputFoldersThatAreNotThereStopAtOnce) {
    fs::create_directories(dir / "empty");
    std::ofstream(dir / "a file") << "x";
    const struct {
        std::string options;
        std::string line;
    } cases[] = {
        {"--assets /nonexistent", "0.000 error no assets in \"/nonexistent\": no such folder"},
        {"--assets '" + (dir / "a file").string() + "'", "not a folder"},
        {"--assets '" + (dir / "empty").string() + "'", "the folder is empty"},
        {"--out /nonexistent", "0.000 error no folder \"/nonexistent\" to write screenshots to (--out DIR)"},
    };
    for (const auto& c : cases) {
        // The tool's command line already holds a good --assets, so these cases also rely on the
        // later one taking its place.
        const ToolRun run = runScript("wait 1\n", c.options);
        EXPECT_EQ(run.status, 2) << c.options;
        EXPECT_TRUE(has(run, c.line)) << run.out;
        // The first line end must be the last character of the output.
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line: " << run.out;
    }
}

TEST_F(ReplayTool, ReadsTheScriptFromAPipe) {
    const std::string script = (dir / "x.replay").string();
    std::ofstream(script) << "wait 0.25\ndump\n";
    // A redirected file, a here-document and a process substitution. The last is a pipe, which has
    // no size to ask for and can be read only once.
    const std::string ways[] = {"/dev/stdin < '" + script + "'", "/dev/stdin <<'EOF'\nwait 0.25\ndump\nEOF",
                                "<(cat '" + script + "')"};
    for (const std::string& args : ways) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 0) << args << "\n" << run.out;
        EXPECT_TRUE(has(run, "\n0.250 dump\n")) << args << "\n" << run.out;
    }
}

}  // namespace
