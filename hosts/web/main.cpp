// The browser host: starts the game through the frame driver, wakes it on the page's animation
// frames, draws with WebGL2 and hands it touches and visibility changes from the page
// (page/runtime.js). The test build adds its hooks (test_hooks.cpp).

#include <emscripten.h>
#include <emscripten/html5.h>
#include <engine/engine.h>
#include <engine/scene.h>

#include <memory>
#include <string>

#include "app/screen_registry.h"
#include "app/start_hook.h"
#include "hosts/web/browser.h"
#include "hosts/web/game.h"
#include "hosts/web/gl_renderer.h"
#ifdef PK_WEB_TEST_HOOKS
#include "hosts/web/test_hooks.h"
#endif

namespace {

using web::game;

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
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(web::kCanvasSelector, &attributes);
    if (context <= 0) return false;
    emscripten_webgl_make_context_current(context);
    return true;
}

// The page's animation frames are the wake-ups: the driver steps what the time since the last one
// allows, at 60 steps a second on 60, 90, 120 and 144 Hz screens alike.
void animationFrame() {
    if (game->driver.advance() == 0) return;
    game->drawFrame();
    game->endIfAsked();
}

}  // namespace

extern "C" {

// One finger's touch from the page, in canvas points. Phases: 0 began, 1 moved, 2 ended, 3 cancelled.
EMSCRIPTEN_KEEPALIVE void pk_touch(int phase, int finger, float x, float y) {
    if (!game || phase < 0 || phase > 3) return;
    game->driver.touch(static_cast<engine::TouchPhase>(phase), finger, {x, y});
}

// The page was hidden (0) or shown again (1).
EMSCRIPTEN_KEEPALIVE void pk_page_visible(int visible) {
    if (!game) return;
    if (visible) {
        game->driver.enterForeground();
    } else {
        game->driver.enterBackground();
    }
}

// The browser threw the tab away while it was hidden and has loaded it again: a child who had
// already played comes back to the menu, not to the splash.
EMSCRIPTEN_KEEPALIVE void pk_resume_at_menu() {
    if (!game) return;
    if (std::unique_ptr<engine::Scene> menu = createScreenScene("Main_Screen")) {
        game->engine.scenes().replaceScene(std::move(menu));
    }
}

// The grown-ups' corner's "Short waits" switch, set before the game starts and whenever it changes.
EMSCRIPTEN_KEEPALIVE void pk_set_short_waits(int on) {
    pizza_kitchen_set_short_waits(on);
}

// The grown-ups' corner's other settings, set the same way: the hint's delay in idle seconds (0: never),
// easy touch and calm motion (0 or 1).
EMSCRIPTEN_KEEPALIVE void pk_set_hint_delay(int seconds) {
    pizza_kitchen_set_setting("hint-delay", seconds > 0 ? std::to_string(seconds).c_str() : "off");
}

EMSCRIPTEN_KEEPALIVE void pk_set_easy_touch(int on) {
    pizza_kitchen_set_setting("easy-touch", on ? "on" : "off");
}

EMSCRIPTEN_KEEPALIVE void pk_set_calm_motion(int on) {
    pizza_kitchen_set_setting("calm-motion", on ? "on" : "off");
}

// The grown-ups' corner shows the child's pizzas on the wall the menu also opens.
EMSCRIPTEN_KEEPALIVE void pk_open_pizza_wall() {
    if (!game) return;
    if (std::unique_ptr<engine::Scene> wall = createScreenScene("Pizza_Wall")) {
        game->engine.scenes().replaceScene(std::move(wall));
    }
}

// Draws the current frame again without stepping: a resize clears the canvas while the game stands
// still behind the grown-ups' gate.
EMSCRIPTEN_KEEPALIVE void pk_redraw() {
    if (game) game->drawFrame();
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
    game->renderer = std::make_unique<web::GlRenderer>(game->driver.canvas());
    game->drawFrame();
}

}  // extern "C"

int main() {
    game = new web::Game();
    // The page downloaded one picture set; the splash built at launch already draws from it.
    game->engine.textures().setDensity(web::assetDensity());
    game->engine.textures().takeDecodedFrom(&game->pictures);
    std::string reason;
    bool canDraw = true;
    const bool started = game->driver.start(
        pizza_kitchen_start,
        [&canDraw](std::string& why) {
            canDraw = createDrawingSurface();
            if (!canDraw) why = "WebGL2 is not available";
            return canDraw;
        },
        reason);
    if (!started) {
        const std::string sentence =
            (canDraw ? "The game did not start: " : "This browser cannot draw the game: ") + reason + ".";
        game->host.error(sentence);
        web::reportCannotStart(sentence, canDraw);
        return 1;
    }
    web::setCanvasSize(game->driver.canvas());
    game->renderer = std::make_unique<web::GlRenderer>(game->driver.canvas());
#ifdef PK_WEB_TEST_HOOKS
    game->driver.holdClock(web::pageAsksPausedClock());
#endif
    game->drawFrame();
    emscripten_set_main_loop(animationFrame, 0, false);
    return 0;
}
