/*
 * Runs the built game as a child process through the shell and judges it from outside: by exit
 * status, log, screenshot, recorded sound and recorded play. Each command sends both output
 * streams to a log file that the next run overwrites, so a log must be checked before another
 * command reuses it. Environment variables choose SDL's video and audio drivers, which lets the
 * tests run without a screen or a sound card. Where the game is not part of the build, the tests
 * are skipped.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "render_fixture.h"

namespace {

using namespace render_test;

// The shell's "command -v" exits with 0 only when it finds the program.
bool haveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// Under the sanitizer build the window's system libraries (D-Bus, the GL driver) leak a little at exit;
// the renderer's own memory is checked in this process by the other render tests.
constexpr const char* kChildEnvironment = "ASAN_OPTIONS=detect_leaks=0";

// A file that cannot be opened gives an empty string, so a missing log fails the checks that look
// for text in it.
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
    // Leftovers of an earlier run must go, or the checks could pass on old files. The recording
    // must go for another reason too: without --force the game refuses to write over an existing
    // one.
    std::remove(shot.c_str());
    std::remove(sound.c_str());
    std::remove(recording.c_str());
    // The "disk" audio driver writes the mixed sound to a file instead of a device, and "x11" ties
    // the game to the virtual display, whose 800x900 screen has room for the 576x768 window. Paths
    // stand in single quotes for the shell, so they may hold spaces but no single quote.
    const std::string command = "xvfb-run -a -s '-screen 0 800x900x24' env " + std::string(kChildEnvironment) +
                                " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk "
                                "SDL_DISKAUDIOFILE='" +
                                sound + "' '" PK_DESKTOP_BIN "' --verbose --window 576x768 --record '" + recording +
                                "' --screenshot-after 1.5 '" + shot + "' >'" + log + "' 2>&1";
    // Virtual displays started at the same moment by parallel test runs can collide; that is not our fault.
    int status = std::system(command.c_str());
    // At most four runs in all, and another one only when the log of the latest names the display
    // as the cause. Any other failure goes straight to the assertion below.
    for (int retry = 0; retry < 3 && status != 0 && fileText(log).find("Xvfb failed to start") != std::string::npos;
         ++retry) {
        status = std::system(command.c_str());
    }
    ASSERT_EQ(status, 0) << fileText(log);

    EXPECT_NE(fileText(log).find("debug main pizza_kitchen_start"), std::string::npos) << fileText(log);
    Picture picture;
    std::string error;
    ASSERT_TRUE(engine::decodePng(fileBytes(shot), picture.decoded, error)) << error;
    // The picture has the size of the canvas, not of the 576x768 window.
    EXPECT_EQ(picture.decoded.width, 768);
    EXPECT_EQ(picture.decoded.height, 1024);
    const engine::Color centre = picture.at(384, 512);
    EXPECT_GT(centre.r + centre.g + centre.b, 0) << "the splash screen was drawn";

    const std::vector<std::uint8_t> pcm = fileBytes(sound);
    ASSERT_FALSE(pcm.empty());
    std::size_t loud = 0;
    // Counts the bytes that are not zero. More than a tenth of them must be, so a file of zeros
    // fails and a few stray values are not enough.
    for (std::uint8_t byte : pcm) loud += byte != 0 ? 1 : 0;
    EXPECT_GT(loud, pcm.size() / 10) << "the mixed audio is not silence";

#ifdef PK_REPLAY_BIN
    const std::string replayShot = tempPath("desktop_smoke_replayed.png");
    // The recording is piped to the replay tool with one more line at its end that asks for a
    // screenshot. The tool writes it into the scratch folder under the plain name, which is where
    // replayShot points.
    const std::string replay = "(cat '" + recording +
                               "'; echo 'screenshot desktop_smoke_replayed.png') | '" PK_REPLAY_BIN
                               "' --assets '" PK_ASSETS_DIR "' --out '" +
                               scratch::folder().string() + "' - >'" + log + "' 2>&1";
    ASSERT_EQ(std::system(replay.c_str()), 0) << fileText(log);
    // Compares the PNG files byte for byte, with no tolerance for a pixel that is slightly off.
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
    // The driver name does not exist, so opening the sound fails on every machine, with a sound
    // card or without.
    const std::string command = std::string("env ") + kChildEnvironment +
                                " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver '" PK_DESKTOP_BIN
                                "' --screenshot-after 0.2 '" +
                                shot + "' >'" + log + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << fileText(log);
    const std::string text = fileText(log);
    const std::size_t warning = text.find("no sound device");
    ASSERT_NE(warning, std::string::npos) << text;
    // The search goes on one character after the first find, so any second warning is found.
    EXPECT_EQ(text.find("no sound device", warning + 1), std::string::npos) << "only once: " << text;
    EXPECT_EQ(text.find("cannot play"), std::string::npos) << "no error per sound: " << text;
    EXPECT_EQ(text.find("pizza_kitchen_start"), std::string::npos) << "log lines only with --verbose: " << text;
    EXPECT_EQ(text.find("window icon"), std::string::npos) << "the icon comes from the assets: " << text;
#endif
}

// A host that cannot start says why in one line and fails, instead of crashing: a mistake on the
// command line with status 2, before any window opens (there is no display to open one on).
TEST(DesktopSmoke, StartFailuresAreOneClearMessage) {
#ifndef PK_DESKTOP_BIN
    GTEST_SKIP() << "pizza-kitchen is not part of this build";
#else
    const std::string kept = tempPath("kept_recording.replay");
    std::ofstream(kept) << "tap 1 2\n";
    // A pipe nobody reads, and a recording this process holds the lock of, as another game would.
    const std::string fifo = tempPath("unread_recording.fifo"), busy = tempPath("busy_recording.replay");
    // An old pipe of that name would make mkfifo fail.
    std::remove(fifo.c_str());
    mkfifo(fifo.c_str(), 0600);
    std::ofstream(busy) << "tap 3 4\n";
    const int other = ::open(busy.c_str(), O_WRONLY);
    // The lock belongs to this open of the file and lasts until it is closed after the loop. The
    // game opens the file for itself, so it meets the lock even though it is started from this
    // process.
    flock(other, LOCK_EX);
    struct Failure {
        const char* environment;
        std::string arguments;
        int status;
        std::string message;
    };
    // With both display variables unset the x11 driver has nothing to connect to. The --record
    // cases use this too: if the window came before the check of the recording, they would end
    // with "no display" and status 1 instead of 2.
    const char* noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11";
    const Failure failures[] = {
        {noDisplay, "", 1, "pizza-kitchen: no display"},
        {"env SDL_VIDEODRIVER=offscreen", "--assets /nonexistent/assets", 2,
         "pizza-kitchen: no assets in \"/nonexistent/assets\": no such folder"},
        {"env SDL_VIDEODRIVER=offscreen", "--assets /dev/null", 2,
         "pizza-kitchen: no assets in \"/dev/null\": not a folder"},
        {"env SDL_VIDEODRIVER=offscreen", "--window big", 2, "pizza-kitchen: option --window"},
        {"env SDL_VIDEODRIVER=offscreen", "--fullscreen", 2, "pizza-kitchen: unknown option"},
        {"env SDL_VIDEODRIVER=offscreen", "--setting hint-delay 7", 2,
         "pizza-kitchen: option --setting: hint-delay takes 5, 10, 20 or off, not \"7\""},
        {"env SDL_VIDEODRIVER=offscreen", "--setting easy-touch", 2,
         "pizza-kitchen: option --setting needs two values"},
        {noDisplay, "--record '" + kept + "'", 2, "pizza-kitchen: the recording"},
        {noDisplay, "--record ''", 2, "pizza-kitchen: option --record needs a file name"},
        {noDisplay, "--record '" + fifo + "' --force", 2,
         "pizza-kitchen: the recording \"" + fifo + "\" is a named pipe"},
        {noDisplay, "--record '" + busy + "' --force", 2,
         "pizza-kitchen: the recording \"" + busy + "\" is being written by another program"},
    };
    const std::string log = tempPath("desktop_failure.log");
    for (const Failure& f : failures) {
        const std::string command = std::string(f.environment) + " " + kChildEnvironment + " '" PK_DESKTOP_BIN "' " +
                                    f.arguments + " >'" + log + "' 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: on Linux a code of 2 arrives as
        // 512. WEXITSTATUS takes the code out, and means something only when WIFEXITED is true.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == f.status) << command;
        const std::string text = fileText(log);
        // Position 0: the message must open the output, with nothing printed before it. It may go
        // on after the part given in the table.
        EXPECT_EQ(text.find(f.message), 0u) << command << "\n" << text;
        // The first line break must be the last character. Empty output would pass here, as npos
        // equals 0 - 1, but the check above has then already failed.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
    }
    EXPECT_EQ(fileText(kept), "tap 1 2\n") << "the existing recording is kept";
    EXPECT_EQ(fileText(busy), "tap 3 4\n") << "the other program's recording is left alone";
    ::close(other);
    std::remove(fifo.c_str());
#endif
}

// The grown-ups' settings come from the file beside the photos, a bad line of it is one error line and
// is skipped, the command line goes over the file, and a recording starts with what the play used.
TEST(DesktopSmoke, SettingsComeFromTheFileBesideThePhotosAndTheCommandLine) {
#ifndef PK_DESKTOP_BIN
    GTEST_SKIP() << "pizza-kitchen is not part of this build";
#else
    const std::string data = tempPath("desktop_settings_data");
    // The game looks for its settings in the folder pizza-kitchen under XDG_DATA_HOME, which the
    // command below sets to this scratch folder.
    std::filesystem::create_directories(data + "/pizza-kitchen");
    const std::string file = data + "/pizza-kitchen/settings.txt";
    // One line for each outcome: the first is taken, the second is refused, and the third is good
    // but overruled by --setting on the command line.
    std::ofstream(file) << "hint-delay 20\neasy-touch sometimes\ncalm-motion on\n";
    const std::string log = tempPath("desktop_settings.log"), shot = tempPath("desktop_settings.png"),
                      recording = tempPath("desktop_settings.replay");
    const std::string command = std::string("env ") + kChildEnvironment + " XDG_DATA_HOME='" + data +
                                "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" PK_DESKTOP_BIN
                                "' --setting calm-motion off --record '" +
                                recording + "' --force --screenshot-after 0.2 '" + shot + "' >'" + log + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << fileText(log);
    // The whole log is compared, so any further line fails the test. The dummy audio driver keeps
    // the warning about a missing sound device out of it.
    EXPECT_EQ(fileText(log),
              "error: " + file + ":2: easy-touch takes on or off, not \"sometimes\"\nscreenshot: " + shot + "\n");
    const std::string played = fileText(recording);
    // 20 comes from the file, easy-touch is off by default because its line was skipped, and
    // calm-motion is off from the command line although the file says on. The leading line break
    // makes the match begin at the start of a line.
    EXPECT_NE(played.find("\nsetting hint-delay 20\nsetting easy-touch off\nsetting calm-motion off\n"),
              std::string::npos)
        << played;
#endif
}

// A recording that cannot be written is reported at once; the game plays on and the run fails at the end.
TEST(DesktopSmoke, ARecordingThatCannotBeWrittenFailsTheRun) {
#ifndef PK_DESKTOP_BIN
    GTEST_SKIP() << "pizza-kitchen is not part of this build";
#else
    // Two moments of failure: the first path cannot be opened at all, as its folder does not
    // exist, while /dev/full opens on Linux and then refuses every write.
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"/nonexistent-folder/play.replay", "No such file or directory"},
        {"/dev/full", "No space left on device"},
    };
    const std::string log = tempPath("desktop_record_failure.log"), shot = tempPath("desktop_record_failure.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Removed for each case, so that the screenshot found at the end is from this run.
        std::remove(shot.c_str());
        const std::string command = std::string("env ") + kChildEnvironment +
                                    " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" PK_DESKTOP_BIN "' --record " +
                                    c.path + " --force --screenshot-after 0.2 '" + shot + "' >'" + log + "' 2>&1";
        const int status = std::system(command.c_str());
        // Status 1 and not 2, which the game keeps for mistakes on the command line.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command << "\n" << fileText(log);
        const std::string text = fileText(log);
        const std::string error =
            std::string("cannot write the recording \"") + c.path + "\": " + c.reason + "; recording stopped";
        const std::size_t at = text.find(error);
        EXPECT_NE(at, std::string::npos) << text;
        EXPECT_EQ(text.find(error, at + 1), std::string::npos) << "once: " << text;
        EXPECT_LT(at, text.find("debug main pizza_kitchen_start")) << "before the game starts: " << text;
        EXPECT_FALSE(fileBytes(shot).empty()) << "the game went on to its screenshot";
    }
#endif
}

}  // namespace
