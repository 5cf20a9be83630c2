#include "app/KitchenApp.h"

#include <engine/engine.h>
#include <engine/host.h>
#include <engine/scene.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shipped_pictures.h"
#include "screens/lodingscreen.h"

namespace {
constexpr engine::Size kDesignCanvas{768, 1024};
constexpr const char* kBackgroundMusic = "fairies_background_music_2.mp3";
constexpr float kMusicVolume = 0.4f;
constexpr float kEffectsVolume = 1.0f;

// Every picture the game ships, as the asset manifest lists them; none when it cannot be read.
std::vector<std::string> shippedPictures(engine::Engine& eng) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!eng.assets().read(kitchen::kAssetManifest, bytes, error)) {
        eng.log().error(kitchen::unreadableManifest(error));
        return {};
    }
    return kitchen::picturesInManifest(bytes);
}
}  // namespace

KitchenApp::~KitchenApp() = default;

bool KitchenApp::launchFinished() {
    engine::Engine& eng = engine::Engine::get();
    engine::SceneController& scenes = eng.scenes();
    if (scenes.view() == nullptr) scenes.setView(std::make_unique<engine::View>("My Game"));
    scenes.setFrameInterval(1.0 / 60);
    scenes.view()->setDesignResolution(kDesignCanvas);
    scenes.runWithScene(lodingscreen::createScene());
    // While the splash fills its bar, the pictures of the screens that follow are decoded, one a frame,
    // in a host that draws from the asset folder (the window host).
    if (eng.decodesAhead()) eng.textures().decodeAhead(shippedPictures(eng));
    eng.audio().playBackgroundMusic(kBackgroundMusic, true);
    eng.audio().setBackgroundMusicVolume(kMusicVolume);
    eng.audio().setEffectsVolume(kEffectsVolume);
    return true;
}

void KitchenApp::initContextAttributes() {
    engine::View::setContextAttributes({8, 8, 8, 8, 24, 8});
}
