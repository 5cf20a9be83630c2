/*
 * Sets up the engine's scene controller at launch: view, frame interval and design canvas come
 * first, then the opening scene runs and the looping music starts. Going to the background stops
 * the frame loop, and coming back starts it again. The object keeps no state of its own and
 * reaches the engine through its global instance.
 */
#include "app/KitchenApp.h"

#include <engine/engine.h>
#include <engine/scene.h>

#include <memory>

#include "screens/lodingscreen.h"

namespace {
constexpr engine::Size kDesignCanvas{768, 1024};
constexpr const char* kBackgroundMusic = "fairies_background_music_2.mp3";
constexpr float kMusicVolume = 0.4f;
constexpr float kEffectsVolume = 1.0f;
}  // namespace

KitchenApp::~KitchenApp() = default;

bool KitchenApp::launchFinished() {
    engine::Engine& eng = engine::Engine::get();
    engine::SceneController& scenes = eng.scenes();
    // An existing view is kept; the canvas setup below dereferences it, so one must be set by
    // then.
    if (scenes.view() == nullptr) scenes.setView(std::make_unique<engine::View>("My Game"));
    scenes.setStatsDisplay(false);
    scenes.setFrameInterval(1.0 / 60);
    scenes.view()->setDesignResolution(kDesignCanvas);
    scenes.runWithScene(lodingscreen::createScene());
    eng.audio().playBackgroundMusic(kBackgroundMusic, true);
    eng.audio().setBackgroundMusicVolume(kMusicVolume);
    eng.audio().setEffectsVolume(kEffectsVolume);
    return true;
}

void KitchenApp::enteredBackground() {
    engine::Engine::get().scenes().stopFrameLoop();
}

void KitchenApp::willEnterForeground() {
    engine::Engine::get().scenes().startFrameLoop();
}

void KitchenApp::initContextAttributes() {
    engine::View::setContextAttributes({8, 8, 8, 8, 24, 8});
}
