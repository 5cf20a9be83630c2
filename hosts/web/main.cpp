// The browser host: starts the game like a phone host would, runs the frame loop on the page's
// animation frames, draws with WebGL2 and takes touches, visibility changes and test steps from
// the page (page/runtime.js).

#include <emscripten.h>
#include <emscripten/html5.h>
#include <engine/application.h>
#include <engine/draw_list.h>
#include <engine/engine.h>
#include <engine/scene.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/start_hook.h"
#include "hosts/web/browser.h"
#include "hosts/web/gl_renderer.h"
#include "hosts/web/web_host.h"
#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/Main_Screen.h"
#include "screens/lodingscreen.h"
#include "screens/make_a_source_play_area.h"

namespace {

constexpr engine::Size kCanvas{768, 1024};
constexpr const char* kCanvasSelector = "#canvas";
// After a long stall (a debugger, a busy tab) one animation frame catches up at most this many
// steps; the rest of the backlog is dropped rather than played back in a burst.
constexpr int kMostStepsPerAnimationFrame = 4;
// Animation frames come a little early or late: a step this share of an interval early is taken
// now and its time owed by the next frames, so a 60 Hz display does not alternate 0 and 2 steps.
constexpr double kEarlyStepShare = 0.1;

// Screens a test can open directly, by class name, to measure one without playing up to it.
struct ScreenEntry {
    const char* name;
    std::unique_ptr<engine::Scene> (*createScene)();
};
constexpr ScreenEntry kScreens[] = {
    {"lodingscreen", lodingscreen::createScene},
    {"Main_Screen", Main_Screen::createScene},
    {"Loading_Ad_Screen", Loading_Ad_Screen::createScene},
    {"Choose_Dough_Play_Area", Choose_Dough_Play_Area::createScene},
    {"make_a_source_play_area", make_a_source_play_area::createScene},
    {"Add_Sauce_4_play_area", Add_Sauce_4_play_area::createScene},
};

struct Game {
    web::WebHost host{"/assets"};
    engine::Engine engine{engine::HostInterfaces{host, host, host}};
    std::unique_ptr<web::GlRenderer> renderer;
    engine::DrawList drawList;
    double lastTick = 0.0;
    double unspent = 0.0;
    bool clockPaused = false;
    bool firstFrameDrawn = false;
};

Game* game = nullptr;

double secondsNow() {
    return emscripten_get_now() / 1000.0;
}

bool createDrawingSurface() {
    const engine::ContextAttributes wanted = engine::View::contextAttributes();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = wanted.alpha > 0;
    attributes.depth = wanted.depth > 0;
    attributes.stencil = wanted.stencil > 0;
    attributes.antialias = false;
    attributes.premultipliedAlpha = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvasSelector, &attributes);
    if (context <= 0) return false;
    emscripten_webgl_make_context_current(context);
    return true;
}

void drawFrame() {
    engine::Scene* scene = game->engine.scenes().runningScene();
    if (!scene || !game->renderer) return;
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvasSelector, &width, &height);
    if (engine::View* view = game->engine.scenes().view()) {
        view->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    }
    engine::buildDrawList(*scene, kCanvas, game->drawList);
    game->renderer->draw(game->drawList, width, height);
    if (!game->firstFrameDrawn) {
        game->firstFrameDrawn = true;
        web::markFirstFrame();
    }
}

void runFrame(double dt) {
    game->engine.frame(dt);
    if (game->engine.scenes().endRequested()) {
        game->host.endRequested();
        emscripten_cancel_main_loop();
    }
}

// Steps the game in whole frame intervals for the real time since the last animation frame, so it
// keeps 60 steps a second on 60, 90, 120 and 144 Hz screens and every step is the same length;
// draws once when anything stepped.
void animationFrame() {
    const double now = secondsNow();
    const double elapsed = now - game->lastTick;
    game->lastTick = now;
    if (game->clockPaused) return;
    const double step = game->engine.scenes().frameInterval();
    game->unspent += elapsed;
    int due = static_cast<int>(std::floor(game->unspent / step + kEarlyStepShare));
    if (due <= 0) return;
    if (due > kMostStepsPerAnimationFrame) {
        due = kMostStepsPerAnimationFrame;
        game->unspent = 0.0;
    } else {
        game->unspent -= due * step;
    }
    for (int i = 0; i < due && !game->engine.scenes().endRequested(); ++i) runFrame(step);
    drawFrame();
}

const char* runningScreenName() {
    engine::Scene* scene = game ? game->engine.scenes().runningScene() : nullptr;
    if (!scene) return "";
    const auto& children = scene->sortedChildren();
    return children.empty() ? scene->kindName() : children.front()->kindName();
}

}  // namespace

extern "C" {

// One finger's touch from the page, in canvas points. Phases: 0 began, 1 moved, 2 ended, 3 cancelled.
EMSCRIPTEN_KEEPALIVE void pk_touch(int phase, int finger, float x, float y) {
    if (!game || phase < 0 || phase > 3) return;
    if (x < 0 || x > kCanvas.width || y < 0 || y > kCanvas.height) {
        char where[64];
        std::snprintf(where, sizeof where, "%g,%g", x, y);
        game->host.error(std::string("touch at ") + where + " is outside the 768x1024 canvas; ignored");
        return;
    }
    game->engine.touch(static_cast<engine::TouchPhase>(phase), finger, {x, y});
}

// The page was hidden (0) or shown again (1).
EMSCRIPTEN_KEEPALIVE void pk_page_visible(int visible) {
    engine::Application* app = game ? game->engine.application() : nullptr;
    if (!app) return;
    if (visible) {
        app->willEnterForeground();
        game->lastTick = secondsNow();
        game->unspent = 0.0;
    } else {
        app->enteredBackground();
    }
    web::setAudioSuspended(!visible);
}

// The browser dropped the WebGL context (0: every GPU object is gone) or gave it back (1): the
// renderer is made again and uploads what the next frames need.
EMSCRIPTEN_KEEPALIVE void pk_drawing_context(int available) {
    if (!game) return;
    game->renderer.reset();
    if (!available) {
        web::consoleLog("the browser took the drawing surface away; drawing resumes when it comes back");
        return;
    }
    game->renderer = std::make_unique<web::GlRenderer>(kCanvas);
    drawFrame();
}

// Test hook: stops (1) or restarts (0) the real clock; frames then come only from pk_test_advance.
EMSCRIPTEN_KEEPALIVE void pk_test_pause(int paused) {
    if (!game) return;
    game->clockPaused = paused != 0;
    game->lastTick = secondsNow();
    game->unspent = 0.0;
}

// Test hook: advances exactly `frames` frames of the frame interval, then draws.
EMSCRIPTEN_KEEPALIVE void pk_test_advance(int frames) {
    if (!game) return;
    for (int i = 0; i < frames; ++i) runFrame(game->engine.scenes().frameInterval());
    drawFrame();
}

// Test hook: how many frames the game has stepped since it started.
EMSCRIPTEN_KEEPALIVE double pk_test_frames() {
    return game ? static_cast<double>(game->engine.frameCount()) : 0.0;
}

// Test hook: the class name of the running screen ("lodingscreen", "Main_Screen", ...).
EMSCRIPTEN_KEEPALIVE const char* pk_test_screen_name() {
    return runningScreenName();
}

// Test hook: mask texels sent to the GPU so far (they should grow with new dots' area only).
EMSCRIPTEN_KEEPALIVE double pk_test_mask_texels_uploaded() {
    return game && game->renderer ? static_cast<double>(game->renderer->textures().maskTexelsUploaded()) : 0.0;
}

// Test hook: times label text was drawn by the browser rather than taken from the cache.
EMSCRIPTEN_KEEPALIVE int pk_test_text_renders() {
    return game && game->renderer ? static_cast<int>(game->renderer->textures().textRenders()) : 0;
}

// Test hook: replaces the running scene by a new one of the named screen at the next frame.
EMSCRIPTEN_KEEPALIVE int pk_test_open_screen(const char* name) {
    if (!game || !name) return 0;
    for (const ScreenEntry& screen : kScreens) {
        if (std::strcmp(screen.name, name) == 0) {
            game->engine.scenes().replaceScene(screen.createScene());
            return 1;
        }
    }
    game->host.error(std::string("no screen is called \"") + name + "\"");
    return 0;
}

}  // extern "C"

int main() {
    game = new Game();
    pizza_kitchen_start(nullptr, nullptr);
    engine::Application* app = game->engine.application();
    if (!app) {
        const char* reason = "The game did not start: the start hook made no application.";
        game->host.error(reason);
        web::reportCannotStart(reason);
        return 1;
    }
    app->initContextAttributes();
    if (!createDrawingSurface()) {
        const char* reason = "This browser cannot draw the game: WebGL2 is not available.";
        game->host.error(reason);
        web::reportCannotStart(reason);
        return 1;
    }
    game->renderer = std::make_unique<web::GlRenderer>(kCanvas);
    app->launchFinished();
    game->clockPaused = web::startsPaused();
    game->lastTick = secondsNow();
    drawFrame();
    emscripten_set_main_loop(animationFrame, 0, false);
    return 0;
}
