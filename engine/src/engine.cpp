#include <engine/application.h>
#include <engine/engine.h>
#include <engine/scene.h>

#include <algorithm>
#include <cassert>

#include "loaded_fonts.h"

namespace engine {

namespace {

Engine* currentEngine = nullptr;

// Any fixed odd constant: the characters' stream must differ from the particles' for the same seed.
constexpr std::uint64_t kCharacterStreamSalt = 0xD1B54A32D192ED03ull;

}  // namespace

Engine::Engine(HostInterfaces host, std::uint64_t seed)
    : host_(host),
      textures_(host.assets, host.services),
      audio_(host.audio),
      log_(host.services),
      random_(seed),
      characterRandom_(seed ^ kCharacterStreamSalt) {
    // The game's globals and the application belong to one engine: a second one stays idle, and its
    // driver refuses to start.
    if (currentEngine != nullptr) {
        log_.error("another engine::Engine exists: only one may run at a time, so this one does nothing");
        return;
    }
    currentEngine = this;
    // An application made before any engine existed belongs to nobody yet.
    if (Application::instance() != nullptr) adoptApplication(Application::instance());
}

Engine::~Engine() {
    // Nodes and the application go while this engine is still current, so they can unregister.
    scenes_.clear();
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Node>> dead = std::move(graveyard_);
        graveyard_.clear();
    }
    application_.reset();
    forgetLoadedFonts();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::get() {
    assert(currentEngine != nullptr && "no engine exists");
    return *currentEngine;
}

Engine* Engine::current() {
    return currentEngine;
}

void Engine::adoptApplication(Application* app) {
    if (app != nullptr && app != application_.get()) application_.reset(app);
}

bool Engine::frame(double dt) {
    if (!scenes_.frameLoopRunning()) return false;
    ++frames_;
    if (dt != epochFrameLength_) {
        epoch_ = now_;
        epochFrameLength_ = dt;
        epochFrames_ = frames_ - 1;
    }
    now_ = epoch_ + static_cast<double>(frames_ - epochFrames_) * dt;

    const bool changed = scenes_.applyPendingScene();
    scheduler_.tick(now_);
    actions_.tick(dt);
    // An emitter may unregister itself (or another) while simulating: its slot is cleared and the
    // list closes up afterwards. Those registered meanwhile start next frame.
    simulating_ = true;
    const std::size_t count = simulated_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (FrameSimulated* s = simulated_[i]) s->simulate(dt);
    }
    simulating_ = false;
    simulated_.erase(std::remove(simulated_.begin(), simulated_.end(), nullptr), simulated_.end());
    // Destroying the dead may bury more of them.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Node>> dead = std::move(graveyard_);
        graveyard_.clear();
    }
    if (decodeAhead_) textures_.decodeNextAhead();
    return changed;
}

void Engine::bury(std::unique_ptr<Node> node) {
    if (node) graveyard_.push_back(std::move(node));
}

void Engine::registerSimulated(FrameSimulated* s) {
    if (s != nullptr && std::find(simulated_.begin(), simulated_.end(), s) == simulated_.end()) {
        simulated_.push_back(s);
    }
}

std::size_t Engine::simulatedCount() const {
    return static_cast<std::size_t>(
        std::count_if(simulated_.begin(), simulated_.end(), [](FrameSimulated* s) { return s != nullptr; }));
}

void Engine::unregisterSimulated(FrameSimulated* s) {
    if (simulating_) {
        std::replace(simulated_.begin(), simulated_.end(), s, static_cast<FrameSimulated*>(nullptr));
    } else {
        simulated_.erase(std::remove(simulated_.begin(), simulated_.end(), s), simulated_.end());
    }
}

}  // namespace engine
