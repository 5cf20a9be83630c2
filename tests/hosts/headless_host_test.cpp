/*
 * Drives the headless host with small layers in place of the game's screens and checks what it
 * records. Sounds, log lines, errors and scene changes become trace entries stamped with game
 * time, which the tests read back as printed text or by kind; touches are noted by a recording
 * layer with the same clock. Game time moves in frames of a sixtieth of a second when a test
 * waits, advances frames or drags, so the expected times are exact. The assets come from a
 * fixtures folder or from a scratch folder built by the test.
 */
#include "hosts/headless/headless_host.h"

#include <engine/scene.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "scratch_folder.h"

namespace headless {
namespace {

using ::testing::ElementsAre;

// This path also appears word for word in the expected error texts, so those follow the folder
// wherever the tests are built.
const std::string kAssets = std::string(PK_FIXTURES_DIR) + "/hosts";

// Records every touch it sees with the game time, and can ask for a scene change.
class TouchRecorder : public engine::Layer {
public:
    // The listeners capture this layer and write into its events, so they must not be called after
    // it is gone. The host is kept by reference for its clock and its scene list, and has to
    // outlive the layer.
    explicit TouchRecorder(HeadlessHost& host) : host_(host) {
        engine::TouchListener listener;
        listener.began = [this](const engine::Touch& t) {
            note("began", t);
            // The touch is noted before the change is asked for, and the request is made while the
            // touch is still being handled. The new scene therefore shows at the next frame and
            // not inside this call.
            if (replaceOnTouch) host_.engine().scenes().replaceScene(nextScene());
            return true;
        };
        listener.moved = [this](const engine::Touch& t) { note("moved", t); };
        listener.ended = [this](const engine::Touch& t) { note("ended", t); };
        listener.cancelled = [this](const engine::Touch& t) { note("cancelled", t); };
        addTouchListener(std::move(listener));
    }
    const char* kindName() const override { return "TouchRecorder"; }
    std::vector<std::string> events;
    bool replaceOnTouch = false;

private:
    class Next : public engine::Layer {
    public:
        // The trace names a scene by the kindName of the layer in it, so this text is what the
        // scene test looks for after the change.
        const char* kindName() const override { return "Next_Screen"; }
    };
    static std::unique_ptr<engine::Scene> nextScene() {
        auto scene = engine::Scene::create();
        scene->addChild(std::make_unique<Next>());
        return scene;
    }
    // Gives lines such as "0.517 moved 0 20,10": seconds to three places, phase, finger number and
    // place. %g leaves out trailing zeros, so whole coordinates print without a decimal point, and
    // snprintf cuts a line that would not fit the buffer.
    void note(const char* phase, const engine::Touch& t) {
        char line[96];
        std::snprintf(line, sizeof line, "%.3f %s %d %g,%g", host_.now(), phase, t.id, t.location.x, t.location.y);
        events.push_back(line);
    }
    HeadlessHost& host_;
};

class HostTest : public ::testing::Test {
protected:
    HostTest() {
        auto scene = engine::Scene::create();
        // The scene owns the recorder, and this plain pointer is good only as long as that scene
        // lives. A test that replaces the scene should not use it afterwards.
        recorder = scene->addChild(std::make_unique<TouchRecorder>(host));
        host.engine().scenes().runWithScene(std::move(scene));
        // The 768x1024 surface the game would have, so touches are checked against the canvas.
        host.engine().scenes().setView(std::make_unique<engine::View>("test"));
        // The echo is attached after the scene was started, yet the expected output opens with the
        // scene line, so what was traced earlier has to reach the stream too.
        host.echoTraceTo(&out);
    }
    HeadlessHost host{kAssets};
    TouchRecorder* recorder = nullptr;
    std::ostringstream out;
};

TEST_F(HostTest, TraceLinesCarryTimeKindAndText) {
    engine::Engine& eng = host.engine();
    eng.audio().playBackgroundMusic("click.mp3", true);
    eng.audio().setBackgroundMusicVolume(0.4f);
    host.wait(1.5);
    eng.audio().setEffectsVolume(1.0f);
    eng.audio().stopAllEffects();
    eng.audio().playEffect("click.mp3");
    eng.log().debug("x= %f  y = %f", 1.0, 2.0);
    eng.log().platform("debug", "main", "hello");
    // The wait of 1.5 s is 90 frames; this one makes 91, and 91/60 prints as 1.517 on the lines
    // that follow.
    host.advanceFrames(1);
    eng.log().error("cannot load image \"a.png\": not a PNG file");
    eng.services().openURL("Chartboost_othergames");
    eng.audio().playBackgroundMusic("click.mp3", false);
    EXPECT_EQ(out.str(),
              "0.000 scene TouchRecorder\n"
              "0.000 music click.mp3 loop\n"
              "0.000 music-volume 0.4\n"
              "1.500 effects-volume 1\n"
              "1.500 sounds-stopped\n"
              "1.500 sound click.mp3\n"
              "1.500 log x= 1.000000  y = 2.000000\n"
              "1.500 platform-log debug main hello\n"
              "1.517 error cannot load image \"a.png\": not a PNG file\n"
              "1.517 url Chartboost_othergames\n"
              "1.517 music click.mp3 once\n");
    // The kind is matched whole: "music-volume" entries are not among the "music" ones.
    EXPECT_THAT(host.traceTexts("music"), ElementsAre("click.mp3 loop", "click.mp3 once"));
}

// The second engine's refusal arrives while its host is still being built: it is traced, not a crash.
TEST_F(HostTest, ASecondHostWhileOneRunsTracesTheRefusal) {
    HeadlessHost second{kAssets};
    EXPECT_EQ(second.traceTexts("error").size(), 1u);
    // The refused engine must not take the running one's place, so the global lookup still has to
    // give the first host's.
    EXPECT_EQ(&engine::Engine::get(), &host.engine());
}

TEST_F(HostTest, MissingSoundIsReportedOnceAndStillTraced) {
    // The error comes once for a file but the sound line comes with each call: three plays leave
    // one error and three sounds.
    for (int i = 0; i < 3; ++i) host.engine().audio().playEffect("Missing Click.mp3");
    host.engine().audio().playBackgroundMusic("gone.mp3", true);
    EXPECT_THAT(host.traceTexts("error"), ElementsAre("cannot play sound \"Missing Click.mp3\": no such file",
                                                      "cannot play music \"gone.mp3\": no such file"));
    EXPECT_EQ(host.traceTexts("sound").size(), 3u);
}

TEST_F(HostTest, AnEmptySoundFileIsReportedLikeAMissingOne) {
    host.engine().audio().playEffect("empty.mp3");
    host.engine().audio().playEffect("empty.mp3");
    EXPECT_THAT(host.traceTexts("error"), ElementsAre("cannot play sound \"empty.mp3\": empty file"));
}

// The desktop mixer decodes an effect whole and keeps it, so it refuses these; the replay says so too.
TEST_F(HostTest, EffectsTheDesktopRefusesAreReportedOnce) {
    // The long effect is asked for again after a different file, so the host has to remember each
    // refused file and not just the last one.
    for (const char* file : {"long_effect.mp3", "wav_header.mp3", "long_effect.mp3"})
        host.engine().audio().playEffect(file);
    host.engine().audio().playBackgroundMusic("long_effect.mp3", true);  // music is streamed: any length
    EXPECT_THAT(host.traceTexts("error"),
                ElementsAre("cannot play sound \"long_effect.mp3\": 31.2 s long, and an effect may last at most 30 s",
                            "cannot play sound \"wav_header.mp3\": not an MP3 file"));
}

// A named pipe in the assets is called one in the trace, in the words the window host uses.
TEST(HostFiles, APipeForASoundOrTheManifestIsNamedAsOnTheDesktop) {
    const std::filesystem::path dir = scratch::folder() / "piped";
    std::filesystem::create_directories(dir);
    // Both pipes must be in place before the host uses the folder. Nothing writes to them, so a
    // blocking open would hang here instead of failing.
    for (const char* name : {"pipe.mp3", "MANIFEST.txt"}) ASSERT_EQ(mkfifo((dir / name).c_str(), 0600), 0) << name;
    HeadlessHost host(dir.string());
    // This makes the host read MANIFEST.txt. Failing to read it is traced as an error and the run
    // goes on, which is why the sound's error can follow it.
    host.decodePicturesAhead(1);
    host.engine().audio().playEffect("pipe.mp3");
    const std::string pipe = "that is a named pipe in \"" + dir.string() + "\", not a file";
    EXPECT_THAT(host.traceTexts("error"), ElementsAre("cannot read the list of pictures \"MANIFEST.txt\": " + pipe +
                                                          "; each is decoded when a screen first shows it",
                                                      "cannot play sound \"pipe.mp3\": " + pipe));
}

TEST_F(HostTest, ReadsAssetsButNeverOutsideTheirFolder) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(host.read("click.mp3", bytes, error)) << error;
    EXPECT_FALSE(bytes.empty());

    // The name itself is judged, not the place it ends at: "../hosts/click.mp3" comes back to the
    // very file read above and is still refused. The name with a NUL is given its length, 9 + 1 +
    // 4 = 14, because a string made from the bare literal would stop at the NUL and name the good
    // file click.mp3.
    const struct {
        std::string name;
        std::string reason;
    } refused[] = {
        {"", "empty asset name"},
        {"../hosts/click.mp3", "asset name leaves the assets folder"},
        {"sub/../../hosts/click.mp3", "asset name leaves the assets folder"},
        {"/etc/hostname", "asset name is an absolute path"},
        {std::string("click.mp3\0.png", 14), "asset name contains a NUL byte"},
        {"nothing.png", "no such file in \"" + kAssets + "\""},
        {".", "that is a folder in \"" + kAssets + "\", not a file"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        bytes.clear();
        EXPECT_FALSE(host.read(c.name, bytes, error));
        EXPECT_EQ(error, c.reason);
        EXPECT_TRUE(bytes.empty());
    }
}

// A script of many dumps of a large scene would fill the disk it prints to: the run stops where its
// trace passes 64 MB, with one line.
TEST_F(HostTest, ARunStopsWhereItsTracePasses64MB) {
    // To pass 64 MB within 1000 dumps, each must come to about 64 KB, or some 32 bytes for each of
    // these 2000 layers. If the dump format gets much shorter, this test needs more layers or more
    // dumps.
    for (int i = 0; i < 2000; ++i) recorder->addChild(std::make_unique<engine::Layer>());
    std::string script;
    for (int i = 0; i < 1000; ++i) script += "dump\n";
    std::ostream sink(nullptr);  // prints nothing: the lines are counted all the same
    // The result 2 marks the stopped run, where a script that plays through gives 0. Fewer than
    // 1000 dumps in the trace then shows that it stopped on the way and did not just complain at
    // the end.
    EXPECT_EQ(runReplayScript(host, script, "dumps.replay", sink), 2);
    const std::vector<std::string> errors = host.traceTexts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::MatchesRegex("dumps.replay:[0-9]+: the trace passed 64 MB; the run stops here"));
    EXPECT_LT(host.traceTexts("dump").size(), 1000u);
}

TEST_F(HostTest, TouchesArriveAtOnceBetweenFrames) {
    host.wait(0.5);
    host.tap(10, 20);
    host.down(1, 2, 1);
    host.move(3, 4, 1);
    host.up(5, 6, 1);
    // 0.05 s is three frames, so the 60,30 path is cut into steps of 20,10. The finger goes down
    // at once, moves once in each frame and lifts at the time of the last move, without a frame of
    // its own.
    host.drag(0, 0, 60, 30, 0.05);
    EXPECT_THAT(recorder->events,
                ElementsAre("0.500 began 0 10,20", "0.500 ended 0 10,20", "0.500 began 1 1,2", "0.500 moved 1 3,4",
                            "0.500 ended 1 5,6", "0.500 began 0 0,0", "0.517 moved 0 20,10", "0.533 moved 0 40,20",
                            "0.550 moved 0 60,30", "0.550 ended 0 60,30"));
}

TEST_F(HostTest, ScriptTouchesCarryTheirFingerNumbers) {
    // "down#2" is the command down with finger 2, while "down2" without the mark is a command of
    // its own for finger 1, which "up#1" then lifts. Commands without a number use finger 0.
    const char* script =
        "down#2 1 2\ndown2 3 4\nmove#2 5 6\ncancel#2 7 8\nup#1 9 10\ncancel 11 12\ntap#3 13 14\n"
        "drag#4 0 0 60 30 0.05\n";
    ASSERT_EQ(runReplayScript(host, script, "fingers.replay", out), 0) << out.str();
    EXPECT_THAT(recorder->events,
                ElementsAre("0.000 began 2 1,2", "0.000 began 1 3,4", "0.000 moved 2 5,6", "0.000 cancelled 2 7,8",
                            "0.000 ended 1 9,10", "0.000 began 3 13,14", "0.000 ended 3 13,14", "0.000 began 4 0,0",
                            "0.017 moved 4 20,10", "0.033 moved 4 40,20", "0.050 moved 4 60,30", "0.050 ended 4 60,30"))
        << "a cancel of a finger that is not down reaches nobody";
}

TEST_F(HostTest, TouchOutsideTheCanvasIsReportedAndDropped) {
    // A tap is a down and an up, but one that misses the canvas is reported once. The far edges
    // count as inside: 768,1024 is delivered, while half a pixel beyond is dropped.
    host.tap(-1, 20);
    host.down(100, 1024.5f);
    host.tap(768, 1024);
    EXPECT_THAT(host.traceTexts("error"), ElementsAre("touch at -1,20 is outside the 768x1024 canvas; ignored",
                                                      "touch at 100,1024.5 is outside the 768x1024 canvas; ignored"));
    EXPECT_THAT(recorder->events, ElementsAre("0.000 began 0 768,1024", "0.000 ended 0 768,1024"));
}

TEST_F(HostTest, SceneAskedForByATouchShowsOneFrameLater) {
    host.wait(1);
    recorder->replaceOnTouch = true;
    host.tap(5, 5);
    EXPECT_THAT(host.traceTexts("scene"), ElementsAre("TouchRecorder"));
    host.advanceFrames(1);
    EXPECT_THAT(host.traceTexts("scene"), ElementsAre("TouchRecorder", "Next_Screen"));
    // One second is 60 frames and the touch itself takes none, so the new scene is traced at frame
    // 61. The comparison is exact, not rounded.
    EXPECT_EQ(host.trace().back().time, 61.0 / 60.0);
}

TEST(HostClock, AnHourOfFramesLandsExactlyOnTheHour) {
    HeadlessHost host(kAssets);
    // 3600 s at 60 frames each is 216000 frames. Adding a rounded sixtieth that many times would
    // drift off the hour, so the exact comparison holds the clock to a time worked out without
    // such a build-up of error.
    host.wait(3600);
    EXPECT_EQ(host.engine().frameCount(), 216000u);
    EXPECT_EQ(host.now(), 3600.0);
}

}  // namespace
}  // namespace headless
