#include "hosts/web/test_hooks.h"

#include <emscripten.h>
#include <emscripten/heap.h>
#include <engine/scene.h>

#include <memory>
#include <string>

#include "app/screen_registry.h"
#include "hosts/web/game.h"
#include "screens/globals.h"
#include "screens/grownup_settings.h"

EM_JS(int, pk_page_asks_paused, (), { return new URLSearchParams(window.location.search).has('paused') ? 1 : 0; });

namespace web {

bool pageAsksPausedClock() {
    return pk_page_asks_paused() != 0;
}

}  // namespace web

namespace {

const char* runningScreenName() {
    return web::game ? web::game->driver.runningScreen() : "";
}

}  // namespace

extern "C" {

// Stops (1) or restarts (0) the real clock; frames then come only from pk_test_advance.
EMSCRIPTEN_KEEPALIVE void pk_test_pause(int paused) {
    if (web::game) web::game->driver.holdClock(paused != 0);
}

// Advances exactly `frames` frames of the frame interval, then draws.
EMSCRIPTEN_KEEPALIVE void pk_test_advance(int frames) {
    if (!web::game) return;
    web::game->driver.step(frames);
    web::game->drawFrame();
    web::game->endIfAsked();
}

// How many frames the game has stepped since it started.
EMSCRIPTEN_KEEPALIVE double pk_test_frames() {
    return web::game ? static_cast<double>(web::game->engine.frameCount()) : 0.0;
}

// The class name of the running screen ("lodingscreen", "Main_Screen", ...).
EMSCRIPTEN_KEEPALIVE const char* pk_test_screen_name() {
    return runningScreenName();
}

// The grown-ups' settings as the game holds them: "hint-delay 5, easy-touch off, calm-motion off".
EMSCRIPTEN_KEEPALIVE const char* pk_test_settings() {
    static std::string words;
    words.clear();
    for (const std::string& word : kitchen::settingWords(kitchen::grownupSettings())) {
        words += (words.empty() ? "" : ", ") + word;
    }
    return words.c_str();
}

// Mask texels sent to the GPU so far (they should grow with new dots' area only).
EMSCRIPTEN_KEEPALIVE double pk_test_mask_texels_uploaded() {
    const web::Game* game = web::game;
    return game && game->renderer ? static_cast<double>(game->renderer->textures().maskTexelsUploaded()) : 0.0;
}

// Times label text was drawn by the browser rather than taken from the cache.
EMSCRIPTEN_KEEPALIVE int pk_test_text_renders() {
    const web::Game* game = web::game;
    return game && game->renderer ? static_cast<int>(game->renderer->textures().textRenders()) : 0;
}

// Says which station the next ad loading screen follows (2 dough, 3 sauce, 4 assembly), as the
// station itself does before it opens one.
EMSCRIPTEN_KEEPALIVE void pk_test_set_which_view(int which_view) {
    Which_View = which_view;
}

// The game's memory as it has grown (it never shrinks): what the pictures decoded into it cost.
EMSCRIPTEN_KEEPALIVE double pk_test_heap_bytes() {
    return static_cast<double>(emscripten_get_heap_size());
}

// Replaces the running scene by a new one of the named screen at the next frame, so a test can
// measure a screen without playing up to it.
EMSCRIPTEN_KEEPALIVE int pk_test_open_screen(const char* name) {
    if (!web::game || !name) return 0;
    std::unique_ptr<engine::Scene> scene = createScreenScene(name);
    if (!scene) {
        web::game->host.error(std::string("no screen is called \"") + name + "\"");
        return 0;
    }
    web::game->engine.scenes().replaceScene(std::move(scene));
    return 1;
}

}  // extern "C"
