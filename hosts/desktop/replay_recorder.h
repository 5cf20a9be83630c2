#pragma once
// Writes a play as a pizza-replay script: the frames between events as waits, touches as they came.

#include <engine/touch.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace desktop {

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Starts writing to `path`; false with a reason when the file cannot be made.
    bool open(const std::string& path, std::string& error);

    // One fixed frame of game time went by.
    void frameAdvanced() { ++pendingFrames_; }
    // Records a touch; the script knows fingers 0 and 1 only, so others are left out.
    void touch(engine::TouchPhase phase, int id, engine::Vec2 canvasPoint);
    void background();
    void foreground();
    // Writes the frames since the last event and closes the file.
    void finish();

private:
    void flushWait();
    void line(const std::string& text);

    std::FILE* file_ = nullptr;
    std::uint64_t pendingFrames_ = 0;
};

}  // namespace desktop
