#include <gtest/gtest.h>

#include "render_fixture.h"

#ifdef PK_DESKTOP_BIN
#include <fcntl.h>
#include <hosts/desktop/replay_recorder.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace render_test;

constexpr const char* kHeader = "# Recorded by pizza-kitchen --record; play it back with pizza-replay.\n";

std::string fileText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A recorder whose errors are kept for the test to read.
struct Recording {
    std::vector<std::string> errors;
    desktop::ReplayRecorder recorder{[this](const std::string& e) { errors.push_back(e); }};
};

// What is on disk while the recorder is still open is what a crash at that moment would leave.
TEST(DesktopRecorder, EveryFingerAndEveryFrameIsOnDiskAsItHappens) {
    const std::string path = tempPath("recorded.replay");
    std::remove(path.c_str());
    Recording r;
    r.recorder.open(path, false);
    EXPECT_EQ(fileText(path), kHeader) << "the header before the first frame";

    std::string expected = kHeader;
    for (int i = 0; i < 7; ++i) r.recorder.frameAdvanced();
    EXPECT_EQ(fileText(path), expected + "wait 0.116667\n") << "the frames so far, before any touch";

    r.recorder.touch(engine::TouchPhase::Began, 0, {100.5f, 200.25f});
    r.recorder.touch(engine::TouchPhase::Began, 1, {300, 400});
    r.recorder.touch(engine::TouchPhase::Began, 2, {1, 1});
    expected += "wait 0.116667\ndown 100.5 200.25\ndown#1 300 400\ndown#2 1 1\n";
    EXPECT_EQ(fileText(path), expected);

    r.recorder.frameAdvanced();
    r.recorder.touch(engine::TouchPhase::Moved, 2, {2.5f, 3});
    r.recorder.touch(engine::TouchPhase::Cancelled, 1, {310, 410});
    r.recorder.touch(engine::TouchPhase::Ended, 0, {100.5f, 200.25f});
    r.recorder.touch(engine::TouchPhase::Ended, 12, {5, 6});
    r.recorder.background();
    r.recorder.foreground();
    expected += "wait 0.016667\nmove#2 2.5 3\ncancel#1 310 410\nup 100.5 200.25\nup#12 5 6\nbackground\nforeground\n";
    EXPECT_EQ(fileText(path), expected);

    // Ten seconds: the wait written in place grows by a digit and leaves nothing of the shorter one behind.
    for (int i = 0; i < 599; ++i) r.recorder.frameAdvanced();
    EXPECT_EQ(fileText(path), expected + "wait 9.983333\n");
    r.recorder.frameAdvanced();
    EXPECT_EQ(fileText(path), expected + "wait 10.000000\n");
    r.recorder.touch(engine::TouchPhase::Began, 0, {7, 8});
    r.recorder.finish();
    EXPECT_EQ(fileText(path), expected + "wait 10.000000\ndown 7 8\n");
    EXPECT_TRUE(r.errors.empty());
    EXPECT_FALSE(r.recorder.failed());
}

// A pipe cannot be rewritten in place: each wait goes out whole, before the line that ends it.
TEST(DesktopRecorder, WritesToAPipeWaitByWait) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    Recording r;
    r.recorder.open("/dev/fd/" + std::to_string(ends[1]), true);
    for (int i = 0; i < 3; ++i) r.recorder.frameAdvanced();
    r.recorder.touch(engine::TouchPhase::Began, 2, {1, 2});
    for (int i = 0; i < 60; ++i) r.recorder.frameAdvanced();
    r.recorder.finish();
    close(ends[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    EXPECT_EQ(text, std::string(kHeader) + "wait 0.050000\ndown#2 1 2\nwait 1.000000\n");
    EXPECT_TRUE(r.errors.empty());
}

TEST(DesktopRecorder, AnExistingFileIsKeptUnlessOverwriteIsAsked) {
    const std::string path = tempPath("kept.replay");
    std::ofstream(path) << "tap 1 2\n";
    Recording refused;
    EXPECT_EQ(refused.recorder.open(path, false),
              "the recording \"" + path + "\" already exists; give --force to overwrite it");
    refused.recorder.touch(engine::TouchPhase::Began, 0, {3, 4});
    refused.recorder.finish();
    EXPECT_EQ(fileText(path), "tap 1 2\n");
    EXPECT_TRUE(refused.errors.empty());

    Recording replaced;
    EXPECT_EQ(replaced.recorder.open(path, true), "");
    replaced.recorder.finish();
    EXPECT_EQ(fileText(path), kHeader);
    EXPECT_TRUE(replaced.errors.empty());
}

// What would never record, or would mix two plays in one file, is refused before the window opens: a
// pipe with no reader (the first line would wait for ever), no name, a file another program records
// into. The file another program writes is left as it is.
TEST(DesktopRecorder, WhatCannotBeRecordedIntoIsRefusedAtOnce) {
    const std::string fifo = tempPath("unread.fifo"), busy = tempPath("busy.replay");
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(busy) << "wait 1\n";
    const int other = ::open(busy.c_str(), O_WRONLY);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    const struct {
        std::string path;
        std::string refusal;
    } cases[] = {
        {fifo, "the recording \"" + fifo + "\" is a named pipe that nobody reads"},
        {"", "the recording needs a file name"},
        {busy, "the recording \"" + busy + "\" is being written by another program"},
    };
    for (const auto& c : cases) {
        Recording r;
        EXPECT_EQ(r.recorder.open(c.path, true), c.refusal);
        EXPECT_TRUE(r.errors.empty());
    }
    EXPECT_EQ(fileText(busy), "wait 1\n");
    ::close(other);

    // With a reader, the pipe is recorded into as any pipe.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    Recording piped;
    EXPECT_EQ(piped.recorder.open(fifo, true), "");
    piped.recorder.finish();
    char text[128] = {};
    EXPECT_EQ(read(reader, text, sizeof text), static_cast<ssize_t>(std::string(kHeader).size()));
    EXPECT_EQ(std::string(text), kHeader);
    ::close(reader);
    std::remove(fifo.c_str());
}

// A recording that cannot be made or written says so once, at once, and stops; the play goes on.
TEST(DesktopRecorder, WriteFailuresAreReportedOnceAndAtOnce) {
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"/nonexistent-folder/play.replay", "No such file or directory"},
        {"/dev/full", "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Recording r;
        r.recorder.open(c.path, true);
        ASSERT_EQ(r.errors.size(), 1u) << "reported before the first frame";
        EXPECT_EQ(r.errors[0],
                  std::string("cannot write the recording \"") + c.path + "\": " + c.reason + "; recording stopped");
        for (int i = 0; i < 3; ++i) r.recorder.frameAdvanced();
        r.recorder.touch(engine::TouchPhase::Began, 0, {1, 1});
        r.recorder.finish();
        EXPECT_EQ(r.errors.size(), 1u);
        EXPECT_TRUE(r.recorder.failed());
    }
}

}  // namespace
#endif
