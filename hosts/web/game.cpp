/*
 * Runs one frame of the web game: it fits the view to the canvas, drops uploads of forgotten
 * textures, then builds and draws the driver's frame, and it stops the browser's loop once the
 * driver has ended.
 */
#include "hosts/web/game.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <engine/scene.h>

#include "hosts/web/browser.h"

namespace web {

Game* game = nullptr;

double pageSeconds() {
    return emscripten_get_now() / 1000.0;
}

void Game::drawFrame() {
    // Without a running scene or a renderer nothing is drawn, and the first-frame report stays
    // pending.
    if (!engine.scenes().runningScene() || !renderer) return;
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvasSelector, &width, &height);
    if (engine::View* view = engine.scenes().view()) {
        view->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    }
    renderer->release(engine.textures().takeForgotten());
    renderer->draw(driver.buildFrame(), width, height);
    if (!firstFrameDrawn) {
        firstFrameDrawn = true;
        markFirstFrame();
    }
}

void Game::endIfAsked() {
    if (driver.ended()) emscripten_cancel_main_loop();
}

}  // namespace web
