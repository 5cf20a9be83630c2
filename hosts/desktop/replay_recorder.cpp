#include <hosts/desktop/replay_recorder.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {

namespace {

constexpr const char* kHeader = "# Recorded by pizza-kitchen --record; play it back with pizza-replay.\n";

const char* verbOf(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return "down";
        case engine::TouchPhase::Moved:
            return "move";
        case engine::TouchPhase::Ended:
            return "up";
        case engine::TouchPhase::Cancelled:
            return "cancel";
    }
    return "up";
}

}  // namespace

std::string recordingRefusal(const std::string& path, bool overwrite) {
    std::error_code ec;
    if (overwrite || !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return "";
    return "the recording \"" + path + "\" already exists; give --force to overwrite it";
}

ReplayRecorder::ReplayRecorder(std::function<void(const std::string&)> reportError)
    : reportError_(std::move(reportError)) {}

ReplayRecorder::~ReplayRecorder() {
    finish();
}

void ReplayRecorder::open(const std::string& path, bool overwrite) {
    path_ = path;
    // "x" makes the file only if it is not there, in one step, so a file that appeared since the
    // command-line check is still kept.
    file_ = std::fopen(path.c_str(), overwrite ? "wb" : "wbx");
    if (!file_) {
        fail(errno == EEXIST ? "already exists" : std::strerror(errno));
        return;
    }
    // A pipe cannot be rewritten in place: there each wait is written when the next line comes.
    seekable_ = std::fseek(file_, 0, SEEK_CUR) == 0;
    line(kHeader);
}

void ReplayRecorder::fail(const char* what) {
    failed_ = true;
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (reportError_) reportError_("cannot write the recording \"" + path_ + "\": " + what + "; recording stopped");
}

bool ReplayRecorder::write(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        fail(std::strerror(errno));
        return false;
    }
    return true;
}

// The replay tool turns S seconds into round(S x 60) frames, so six decimals always give the frame
// count back. The text never gets shorter as the frames grow, so rewriting it in place leaves no tail.
void ReplayRecorder::writeWait() {
    char text[64];
    std::snprintf(text, sizeof text, "wait %.6f\n", static_cast<double>(pendingFrames_) / 60.0);
    if (seekable_ && std::fseek(file_, lineStart_, SEEK_SET) != 0) {
        fail(std::strerror(errno));
        return;
    }
    write(text);
}

void ReplayRecorder::frameAdvanced() {
    if (!file_) return;
    ++pendingFrames_;
    if (seekable_) writeWait();
}

void ReplayRecorder::line(const std::string& text) {
    if (!file_) return;
    // The wait before this line is already in the file (seekable) or is written now (a pipe).
    if (!seekable_ && pendingFrames_ > 0) writeWait();
    pendingFrames_ = 0;
    if (!file_ || !write(text)) return;
    if (seekable_) lineStart_ = std::ftell(file_);
}

void ReplayRecorder::touch(engine::TouchPhase phase, int id, engine::Vec2 p) {
    // The script has no spelling for a negative finger, and no host hands one out.
    if (id < 0) return;
    const std::string finger = id == 0 ? "" : "#" + std::to_string(id);
    // Nine significant digits give back the exact float the game saw.
    char text[96];
    std::snprintf(text, sizeof text, "%s%s %.9g %.9g\n", verbOf(phase), finger.c_str(), p.x, p.y);
    line(text);
}

void ReplayRecorder::background() {
    line("background\n");
}

void ReplayRecorder::foreground() {
    line("foreground\n");
}

void ReplayRecorder::finish() {
    if (!file_) return;
    if (!seekable_ && pendingFrames_ > 0) writeWait();
    if (file_ && std::fclose(file_) != 0) {
        file_ = nullptr;
        fail(std::strerror(errno));
    }
    file_ = nullptr;
}

}  // namespace desktop
