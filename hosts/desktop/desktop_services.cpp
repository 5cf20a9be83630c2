/*
 * Prints the game's log lines, errors and URL requests, and keeps its photos. A photo is drawn by
 * the camera on the calling thread, named by the folder, then handed to the encoder, whose
 * callback writes the file later. The methods that list or read photos therefore have to reckon
 * with one that has a name but no file yet.
 */
#include <engine/photo.h>
#include <hosts/desktop/desktop_services.h>

#include <algorithm>
#include <cstdio>

namespace desktop {

void DesktopServices::debugLog(const std::string& line) {
    if (!verbose_) return;
    std::printf("%s\n", line.c_str());
    // Flushed line by line, so that a reader on a pipe sees each line at once.
    std::fflush(stdout);
}

void DesktopServices::platformLog(const std::string& priority, const std::string& tag, const std::string& text) {
    if (!verbose_) return;
    std::printf("%s %s %s\n", priority.c_str(), tag.c_str(), text.c_str());
    std::fflush(stdout);
}

void printError(const std::string& sentence) {
    std::fprintf(stderr, "error: %s\n", sentence.c_str());
}

void DesktopServices::error(const std::string& sentence) {
    printError(sentence);
}

void DesktopServices::openURL(const std::string& text) {
    std::printf("open-url: %s\n", text.c_str());
    std::fflush(stdout);
}

std::string DesktopServices::keepPhoto(const engine::PhotoShot& shot) {
    if (photos_.folder().empty()) {
        error("cannot keep a photo: neither XDG_DATA_HOME nor HOME is an absolute path");
        return "";
    }
    engine::Texture picture;
    std::string reason;
    if (!camera_.shoot(shot.frame, shot.canvas, shot.area, picture, reason)) {
        error("cannot render a photo: " + reason);
        return "";
    }
    // The photo before this one must be done before the folder is asked for the next name.
    encoder_.finish();
    const std::string name = photos_.nextName(reason);
    if (name.empty()) {
        error(reason);
        return "";
    }
    // The name is captured by copy and `why` is local, because keepPhoto may have returned by the
    // time this runs.
    encoder_.encode(name, std::move(picture), [this, name](std::vector<std::uint8_t> png, const std::string& failed) {
        std::string why;
        if (!failed.empty()) {
            error("cannot render a photo: " + failed);
        } else if (!photos_.write(name, png, why)) {
            error(why);
        }
    });
    return name;
}

// Asked by the finale itself: the photo being written counts as kept, so nobody waits for its file.
std::vector<std::string> DesktopServices::photoNames() {
    if (photos_.folder().empty()) return {};
    std::vector<std::string> names = photos_.names();
    const std::string writing = encoder_.unfinished();
    // The file may already be in the folder, so the name is added only if absent; when that
    // exceeds kPhotosKept, the first name gives way.
    if (!writing.empty() && std::find(names.begin(), names.end(), writing) == names.end()) {
        names.push_back(writing);
        if (names.size() > static_cast<std::size_t>(engine::kPhotosKept)) names.erase(names.begin());
    }
    return names;
}

bool DesktopServices::readPhoto(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) {
    // A photo named a moment ago may still be on its way to the disk.
    encoder_.finish();
    return photos_.read(name, png, error);
}

bool DesktopServices::photoPicture(const std::string& name, engine::Texture& picture) {
    return encoder_.takePicture(name, picture);
}

}  // namespace desktop
