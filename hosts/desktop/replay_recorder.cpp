#include <fcntl.h>
#include <hosts/desktop/replay_recorder.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

ReplayRecorder::ReplayRecorder(std::function<void(const std::string&)> reportError)
    : reportError_(std::move(reportError)) {}

ReplayRecorder::~ReplayRecorder() {
    finish();
}

std::string ReplayRecorder::open(const std::string& path, bool overwrite) {
    path_ = path;
    const std::string named = "the recording \"" + path + "\"";
    if (path.empty()) return "the recording needs a file name";
    // Not truncated yet: a file another program records into must be found locked first. Without
    // --force the file is made only if it is not there, in the same step. Non-blocking, so a pipe
    // with no reader is an error instead of a window that never opens.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (overwrite ? 0 : O_EXCL), 0644);
    if (fd < 0 && errno == EEXIST) return named + " already exists; give --force to overwrite it";
    if (fd < 0 && errno == ENXIO) return named + " is a named pipe that nobody reads";
    if (fd < 0) {
        fail(std::strerror(errno));
        return "";
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return named + " is being written by another program";
        }
        if (::ftruncate(fd, 0) != 0) {
            ::close(fd);
            fail(std::strerror(errno));
            return "";
        }
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        fail(std::strerror(errno));
        return "";
    }
    // A pipe cannot be rewritten in place: there each wait is written when the next line comes.
    seekable_ = std::fseek(file_, 0, SEEK_CUR) == 0;
    line(kHeader);
    return "";
}

void ReplayRecorder::settings(const std::vector<std::string>& words) {
    for (const std::string& word : words) line("setting " + word + "\n");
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
