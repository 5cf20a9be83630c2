/*
 * Serves the engine's asset, audio and log calls in the browser: read loads a file from the
 * preloaded file system, and the other methods pass their arguments on to the page functions in
 * browser.h, platformLog after joining its three parts with spaces.
 */
#include "hosts/web/web_host.h"

#include <fstream>
#include <iterator>

#include "hosts/web/browser.h"

namespace web {

bool WebHost::read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
    // An empty string means the name is acceptable, so this also clears error for a successful
    // read.
    error = engine::assetNameProblem(name);
    if (!error.empty()) return false;
    std::ifstream in(assetsDir_ + "/" + name, std::ios::binary);
    if (!in) {
        error = "no such file in the downloaded assets";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // On this failure bytes may already hold part of the file.
    if (in.bad()) {
        error = "read failed";
        return false;
    }
    return true;
}

void WebHost::playMusic(const std::string& file, bool loop) {
    // Without the web:: qualifier the name would find this member and recurse.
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
