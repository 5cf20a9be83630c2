#include <engine/photo.h>
#include <hosts/desktop/desktop_services.h>
#include <hosts/sdl/software_screenshot.h>

#include <cstdio>

namespace desktop {

void DesktopServices::debugLog(const std::string& line) {
    if (!verbose_) return;
    std::printf("%s\n", line.c_str());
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
    std::vector<std::uint8_t> png;
    std::string reason;
    if (!sdl_render::renderPng(shot.frame, shot.canvas, assets_, shot.area, png, reason)) {
        error("cannot render a photo: " + reason);
        return "";
    }
    const std::string name = photos_.add(png, reason);
    if (name.empty()) error(reason);
    return name;
}

std::vector<std::string> DesktopServices::photoNames() {
    return photos_.folder().empty() ? std::vector<std::string>{} : photos_.names();
}

bool DesktopServices::readPhoto(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) {
    return photos_.read(name, png, error);
}

}  // namespace desktop
