#pragma once
// Writes a play as a pizza-replay script: the frames between events as waits, touches as they came.
// Every line reaches the file as it happens, so a crash loses at most the frame in progress.

#include <engine/touch.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace desktop {

class ReplayRecorder {
public:
    // `reportError` hears at once of a file that cannot be made or written (the recording then stops).
    explicit ReplayRecorder(std::function<void(const std::string&)> reportError);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Starts writing to `path`, header first, and holds a lock on it for the whole recording. Refused,
    // with the reason returned and nothing touched: an empty name, an existing file unless
    // `overwrite`, a named pipe nobody reads (the first write would wait for ever), and a file another
    // program is recording into. Any other failure is reported and stops the recording, not the play.
    std::string open(const std::string& path, bool overwrite);

    // The grown-ups' settings the play starts with, as "name value" words: a `setting` line each, so the
    // recording plays back with them.
    void settings(const std::vector<std::string>& words);
    // One fixed frame of game time went by: the trailing wait grows in place.
    void frameAdvanced();
    // Records a touch of any finger: "down X Y" for finger 0, "down#2 X Y" for finger 2.
    void touch(engine::TouchPhase phase, int id, engine::Vec2 canvasPoint);
    void background();
    void foreground();
    // Closes the file.
    void finish();
    // Whether the recording could not be made or lost lines; the game then exits with a failure.
    bool failed() const { return failed_; }

private:
    void writeWait();
    void line(const std::string& text);
    bool write(const std::string& text);
    void fail(const char* what);

    std::function<void(const std::string&)> reportError_;
    std::string path_;
    std::FILE* file_ = nullptr;
    bool seekable_ = false;
    bool failed_ = false;
    // Where the next line starts: after the last touch or lifecycle line and the wait before it.
    long lineStart_ = 0;
    std::uint64_t pendingFrames_ = 0;
};

}  // namespace desktop
