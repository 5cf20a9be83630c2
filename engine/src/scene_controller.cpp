/*
 * Holds the running scene and at most one waiting to take its place. The first scene runs at once;
 * later ones wait in pending_, where a newer request displaces an older one, until
 * applyPendingScene() makes the swap. The canvas size comes from the view, and showAllFit() fits a
 * design into a surface.
 */
#include <engine/engine.h>
#include <engine/host.h>
#include <engine/scene.h>
#include <engine/scene_controller.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

ContextAttributes contextAttributesOfProcess;

}  // namespace

Viewport showAllFit(Size surfacePixels, Size design) {
    if (design.width <= 0.0f || design.height <= 0.0f) {
        return {1.0f, {0.0f, 0.0f, surfacePixels.width, surfacePixels.height}};
    }
    // The smaller ratio keeps the whole design visible, centred: a 400 x 300 design on a 1000 x
    // 600 surface gets min(2.5, 2) = 2, so an 800 x 600 viewport starting at x = 100.
    const float scale = std::min(surfacePixels.width / design.width, surfacePixels.height / design.height);
    const float width = design.width * scale, height = design.height * scale;
    return {scale, {(surfacePixels.width - width) / 2.0f, (surfacePixels.height - height) / 2.0f, width, height}};
}

void View::setContextAttributes(const ContextAttributes& a) {
    contextAttributesOfProcess = a;
}

ContextAttributes View::contextAttributes() {
    return contextAttributesOfProcess;
}

SceneController::SceneController() = default;

SceneController::~SceneController() = default;

void SceneController::setFrameInterval(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) frameInterval_ = seconds;
}

Size SceneController::winSize() const {
    if (!view_) return {};
    const Size design = view_->designResolution();
    return design.width > 0.0f && design.height > 0.0f ? design : view_->frameSize();
}

void SceneController::runWithScene(std::unique_ptr<Scene> scene) {
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
}

void SceneController::replaceScene(std::unique_ptr<Scene> scene) {
    // A request that loses to a later one may be running a callback of its own right now.
    if (pending_) {
        if (Engine* engine = Engine::current()) {
            engine->bury(std::move(pending_));
        }
    }
    pending_ = std::move(scene);
}

bool SceneController::applyPendingScene() {
    if (!pending_) return false;
    // Held until the return, so the old scene is destroyed when running_ already names its
    // successor.
    std::unique_ptr<Scene> old = std::move(running_);
    running_ = std::move(pending_);
    return true;
}

void SceneController::clear() {
    pending_.reset();
    running_.reset();
}

void SceneController::end() {
    ended_ = true;
    if (Engine* engine = Engine::current()) engine->services().endRequested();
}

}  // namespace engine
