#include "hosts/web/web_host.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>
#include <engine/photo.h>

#include <algorithm>
#include <cmath>

#include "hosts/web/browser.h"
#include "hosts/web/gl_renderer.h"

namespace web {

bool WebHost::frontArrived() const {
    return web::frontArrived();
}

bool WebHost::everythingArrived() const {
    return web::everythingArrived();
}

bool WebHost::read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
    return assets_.read(name, bytes, error);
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

void WebHost::pause() {
    web::setAudioSuspended(true);
}

void WebHost::resume() {
    web::setAudioSuspended(false);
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

namespace {

// Draws `shot` into a framebuffer of its own with a renderer of its own (its textures go with it), so the
// frame on screen and its renderer are left as they were; the area's rows, from the top.
bool drawPhoto(const engine::PhotoShot& shot, std::vector<std::uint8_t>& rgba, int& width, int& height,
               std::string& error) {
    if (emscripten_webgl_get_current_context() == 0) {
        error = "the drawing surface is gone";
        return false;
    }
    const int canvasWidth = static_cast<int>(shot.canvas.width), canvasHeight = static_cast<int>(shot.canvas.height);
    const int left = std::clamp(static_cast<int>(std::lround(shot.area.minX())), 0, canvasWidth);
    const int right = std::clamp(static_cast<int>(std::lround(shot.area.maxX())), 0, canvasWidth);
    const int bottom = std::clamp(static_cast<int>(std::lround(shot.area.minY())), 0, canvasHeight);
    const int top = std::clamp(static_cast<int>(std::lround(shot.area.maxY())), 0, canvasHeight);
    width = right - left;
    height = top - bottom;
    if (width <= 0 || height <= 0) {
        error = "the area lies off the canvas";
        return false;
    }
    GLuint target = 0, framebuffer = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, canvasWidth, canvasHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        GlRenderer renderer(shot.canvas);
        renderer.draw(shot.frame, canvasWidth, canvasHeight);
        // WebGL reads rows from the bottom, as the canvas counts y.
        std::vector<std::uint8_t> upward(static_cast<std::size_t>(width) * height * 4);
        glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
        rgba.resize(upward.size());
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            std::copy_n(&upward[static_cast<std::size_t>(height - 1 - y) * row], row,
                        &rgba[static_cast<std::size_t>(y) * row]);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    if (!complete) error = "no framebuffer to draw it in";
    return complete;
}

}  // namespace

std::string WebHost::keepPhoto(const engine::PhotoShot& shot) {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    std::string reason;
    if (!drawPhoto(shot, rgba, width, height, reason)) {
        error("cannot take a photo: " + reason);
        return "";
    }
    const std::string name = web::keepPhoto(rgba.data(), width, height);
    if (name.empty()) error("cannot keep a photo: the page could not encode it");
    return name;
}

std::vector<std::string> WebHost::photoNames() {
    return web::photoNames();
}

bool WebHost::readPhoto(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) {
    if (web::readPhoto(name, png)) return true;
    error = "the page keeps no photo called \"" + name + "\"";
    return false;
}

}  // namespace web
