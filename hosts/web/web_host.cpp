#include "hosts/web/web_host.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "hosts/web/browser.h"

namespace web {

namespace {

// Names are file names inside the assets folder: no absolute path, no ".." part.
bool leavesAssets(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return true;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool WebHost::read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
    if (leavesAssets(name)) {
        error = "not a name inside the assets";
        return false;
    }
    std::ifstream in(assetsDir_ + "/" + name, std::ios::binary);
    if (!in) {
        error = "no such file in the downloaded assets";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read failed";
        return false;
    }
    return true;
}

void WebHost::playMusic(const std::string& file, bool loop) {
    web::playMusic(file, loop);
}

void WebHost::setMusicVolume(float volume) {
    web::setMusicVolume(volume);
}

void WebHost::playEffect(const std::string& file) {
    web::playEffect(file);
}

void WebHost::stopAllEffects() {
    web::stopAllEffects();
}

void WebHost::setEffectsVolume(float volume) {
    web::setEffectsVolume(volume);
}

void WebHost::debugLog(const std::string& line) {
    consoleLog(line);
}

void WebHost::platformLog(const std::string& priority, const std::string& tag, const std::string& text) {
    consoleLog(priority + " " + tag + " " + text);
}

void WebHost::error(const std::string& sentence) {
    consoleError(sentence);
}

void WebHost::openURL(const std::string& text) {
    dispatchOpenURL(text);
}

}  // namespace web
