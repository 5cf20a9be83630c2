#include "hosts/web/web_host.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>
#include <engine/photo.h>

#include <algorithm>
#include <cmath>

#include "hosts/web/browser.h"
#include "hosts/web/gl_renderer.h"
#include "hosts/web/gpu_textures.h"
#include "hosts/web/page_pictures.h"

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

// The photo's square in the canvas's pixels, WebGL's way up (rows from the bottom).
struct GlArea {
    int left = 0, bottom = 0, width = 0, height = 0;
};

GlArea glAreaOf(const engine::PhotoShot& shot) {
    const int canvasWidth = static_cast<int>(shot.canvas.width), canvasHeight = static_cast<int>(shot.canvas.height);
    const int left = std::clamp(static_cast<int>(std::lround(shot.area.minX())), 0, canvasWidth);
    const int right = std::clamp(static_cast<int>(std::lround(shot.area.maxX())), 0, canvasWidth);
    const int bottom = std::clamp(static_cast<int>(std::lround(shot.area.minY())), 0, canvasHeight);
    const int top = std::clamp(static_cast<int>(std::lround(shot.area.maxY())), 0, canvasHeight);
    return {left, bottom, right - left, top - bottom};
}

GLuint newTarget(int width, int height) {
    const GLuint texture = newTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

GLuint framebufferOf(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return framebuffer;
}

// Draws `shot` with a renderer of its own (its textures go with it), so the frame on screen and its
// renderer are left as they were, only inside the square, then copies the square, rows from the top as a
// picture's texels are, into `photo` and hands it to the page to keep. The photo's name, or "".
std::string drawAndKeep(const engine::PhotoShot& shot, const GlArea& area, GLuint photo, std::string& error) {
    const int canvasWidth = static_cast<int>(shot.canvas.width), canvasHeight = static_cast<int>(shot.canvas.height);
    const GLuint whole = newTarget(canvasWidth, canvasHeight);
    const GLuint drawn = framebufferOf(whole);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    const GLuint cut = framebufferOf(photo);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    std::string name;
    if (complete) {
        glBindFramebuffer(GL_FRAMEBUFFER, drawn);
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.left, area.bottom, area.width, area.height);
        GlRenderer renderer(shot.canvas);
        renderer.draw(shot.frame, canvasWidth, canvasHeight);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cut);
        // Upside down: the top row of the square lands in the texture's first row.
        glBlitFramebuffer(area.left, area.bottom, area.left + area.width, area.bottom + area.height, 0, area.height,
                          area.width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, cut);
        name = web::keepDrawnPhoto(area.width, area.height);
        if (name.empty()) error = "the page could not keep it";
    } else {
        error = "no framebuffer to draw it in";
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &cut);
    glDeleteFramebuffers(1, &drawn);
    glDeleteTextures(1, &whole);
    return name;
}

}  // namespace

std::string WebHost::keepPhoto(const engine::PhotoShot& shot) {
    // A photo the game never showed (it shows each at once) is not held for it.
    if (!shownNext_.name.empty()) releasePagePicture(engine::photoFile(shownNext_.name), false);
    shownNext_ = {};
    if (emscripten_webgl_get_current_context() == 0) {
        error("cannot take a photo: the drawing surface is gone");
        return "";
    }
    const GlArea area = glAreaOf(shot);
    if (area.width <= 0 || area.height <= 0) {
        error("cannot take a photo: the area lies off the canvas");
        return "";
    }
    const GLuint photo = newTarget(area.width, area.height);
    std::string reason;
    const std::string name = drawAndKeep(shot, area, photo, reason);
    if (name.empty()) {
        glDeleteTextures(1, &photo);
        error("cannot take a photo: " + reason);
        return "";
    }
    adoptPagePicture(engine::photoFile(name), photo, area.width, area.height);
    shownNext_ = {name, area.width, area.height};
    return name;
}

bool WebHost::photoPicture(const std::string& name, engine::Texture& picture) {
    if (name.empty() || name != shownNext_.name) return false;
    // No texels here: the renderer draws with the page's texture of it (page_pictures.h).
    picture.width = shownNext_.width;
    picture.height = shownNext_.height;
    shownNext_ = {};
    return true;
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
