// Runs the built pizza-replay on small scripts, as a bug report or the README would.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    // Stays -1 when the tool could not be started or did not exit normally, which no expected
    // status matches.
    int status = -1;
    std::string out;
};

class ReplayTool : public ::testing::Test {
protected:
    ReplayTool() {
        // Other test runs may be going on at the same time: the process id keeps the folders apart.
        dir = fs::temp_directory_path() /
              ("pk-replay-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        // Clears whatever an earlier run with the same test name and process id may have left
        // behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ReplayTool() override { fs::remove_all(dir); }

    // Runs the tool with `args` appended; `args` is shell text.
    static ToolRun runTool(const std::string& args) {
        ToolRun run;
        // The fixed paths are quoted here, but args goes to the shell as it is, so callers quote
        // their own paths and can add redirections or a here-document.
        const std::string command = std::string("'") + PK_REPLAY_BIN + "' --assets '" + PK_ASSETS_DIR + "' " + args;
        // The pipe carries standard output alone, so the error lines the tests look for in run.out
        // must be written there.
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
        const int wait = pclose(pipe);
        // pclose returns a wait status, not the exit code; the code has to be extracted and is
        // valid only after a normal exit.
        run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
        return run;
    }

    ToolRun runScript(const std::string& text) {
        const fs::path script = dir / "replay.txt";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tool opens it.
        std::ofstream(script) << text;
        return runTool("'" + script.string() + "'");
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

TEST_F(ReplayTool, BackgroundFreezesGameTime) {
    const ToolRun run = runScript("wait 1\nbackground\nwait 5\nforeground\nwait 0.5\ndump\n");
    EXPECT_EQ(run.status, 0);
    // One second before the background and half a second after it make 1.5; the five seconds
    // between do not count.
    EXPECT_TRUE(has(run, "\n1.500 dump\n")) << run.out;
}

TEST_F(ReplayTool, ReadsTheScriptFromStandardInput) {
    // A lone dash makes the tool read standard input. Quoting EOF keeps the shell from expanding
    // anything in the script.
    const ToolRun run = runTool("- <<'EOF'\nwait 0.25\ndump\nEOF");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(has(run, "\n0.250 dump\n")) << run.out;
}

TEST_F(ReplayTool, ScriptErrorsStopWithStatusTwo) {
    ToolRun run = runScript("wait 1\n\njump 3\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(has(run, "error " + (dir / "replay.txt").string() + ":3: unknown command \"jump\"\n")) << run.out;
    EXPECT_FALSE(has(run, "1.000")) << run.out;

    const fs::path missing = dir / "missing.txt";
    run = runTool("'" + missing.string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "0.000 error cannot read script \"" + missing.string() + "\": no such file\n");

    run = runTool("--frobnicate 2>/dev/null");
    EXPECT_EQ(run.status, 2);
}

TEST_F(ReplayTool, ScreenshotWritesAPngOrSaysWhyNot) {
    // The space in the name checks that the whole rest of the script line reaches the tool as one
    // file name.
    const fs::path shot = dir / "splash shot.png";
    const ToolRun run = runScript("wait 0.5\nscreenshot " + shot.string() + "\nwait 0.5\n");
    EXPECT_EQ(run.status, 0);
#ifdef PK_HAVE_SDL_RENDER
    std::ifstream png(shot, std::ios::binary);
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell PNG, then a chunk length and
    // type of 4 bytes each. The image width follows at byte 16 and the height at 20, so 24 bytes
    // are enough.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(png) << run.out;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG");
    // PNG integers are big-endian: the bytes 0, 0, 3, 0 give 3 << 8 = 768.
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(be32(16), 768);
    EXPECT_EQ(be32(20), 1024);
#else
    // Without the renderer the command reports an error, but the script carries on and the exit
    // status above is still 0.
    EXPECT_TRUE(has(run, "0.500 error screenshot is not available in this build\n")) << run.out;
    EXPECT_FALSE(fs::exists(shot));
#endif
}

}  // namespace
