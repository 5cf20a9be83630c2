/*
 * Writes touches and background changes to a text script, one command per line. Passing frames
 * only add to pendingFrames_, and each recorded event calls flushWait() first, so the wait stands
 * in front of the event it led up to. Nothing is written while file_ is null, which is before a
 * successful open() and after finish().
 */
#include <hosts/desktop/replay_recorder.h>

#include <cerrno>
#include <cstring>

namespace desktop {

ReplayRecorder::~ReplayRecorder() {
    finish();
}

bool ReplayRecorder::open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the recording \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    std::fputs("# Recorded by pizza-kitchen --record; play it back with pizza-replay.\n", file_);
    return true;
}

// The replay tool turns S seconds into round(S x 60) frames, so six decimals always give the frame count back.
void ReplayRecorder::flushWait() {
    if (!file_ || pendingFrames_ == 0) return;
    char text[64];
    // 90 pending frames become "wait 1.500000".
    std::snprintf(text, sizeof text, "wait %.6f", static_cast<double>(pendingFrames_) / 60.0);
    pendingFrames_ = 0;
    line(text);
}

void ReplayRecorder::line(const std::string& text) {
    if (!file_) return;
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    // Flushed after each line, so a play that crashes keeps the lines before it.
    std::fflush(file_);
}

void ReplayRecorder::touch(engine::TouchPhase phase, int id, engine::Vec2 p) {
    // Returning before flushWait() leaves the frames pending, so they count towards the next wait.
    if (!file_ || id < 0 || id > 1) return;
    const char* verb = nullptr;
    switch (phase) {
        case engine::TouchPhase::Began:
            verb = "down";
            break;
        case engine::TouchPhase::Moved:
            verb = "move";
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            verb = "up";
            break;
    }
    flushWait();
    // Nine significant digits give back the exact float the game saw.
    char text[96];
    // Finger 1 pressing at (10, 20.5) gives "down2 10 20.5".
    std::snprintf(text, sizeof text, "%s%s %.9g %.9g", verb, id == 1 ? "2" : "", p.x, p.y);
    line(text);
}

void ReplayRecorder::background() {
    flushWait();
    line("background");
}

void ReplayRecorder::foreground() {
    flushWait();
    line("foreground");
}

void ReplayRecorder::finish() {
    if (!file_) return;
    flushWait();
    std::fclose(file_);
    // The destructor calls finish() again; null keeps the file from being closed twice.
    file_ = nullptr;
}

}  // namespace desktop
