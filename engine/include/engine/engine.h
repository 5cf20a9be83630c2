#pragma once
// The engine context: one per running game, reachable from game code through Engine::get().

#include <engine/action_manager.h>
#include <engine/audio.h>
#include <engine/log.h>
#include <engine/particle_files.h>
#include <engine/random.h>
#include <engine/scene_controller.h>
#include <engine/scheduler.h>
#include <engine/texture_cache.h>
#include <engine/touch.h>

#include <memory>
#include <vector>

namespace engine {

class Application;

// Something the engine advances once per frame, after the actions (particle emitters).
class FrameSimulated {
public:
    virtual ~FrameSimulated() = default;
    virtual void simulate(double dt) = 0;
};

// What a host hands to the engine.
struct HostInterfaces {
    AssetReader& assets;
    AudioDevice& audio;
    HostServices& services;
};

class Engine {
public:
    // Makes this the current engine; `seed` drives particle randomness and, apart from it, the characters'. Only one
    // may exist at a time: while another does, this one reports an error through `host`, never becomes current and its
    // driver does not start.
    explicit Engine(HostInterfaces host, std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine (there is exactly one while the game runs).
    static Engine& get();
    static Engine* current();

    SceneController& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    TextureCache& textures() { return textures_; }
    ParticleFiles& particleFiles() { return particleFiles_; }
    AudioPlayer& audio() { return audio_; }
    Log& log() { return log_; }
    TouchDispatcher& touches() { return touches_; }
    Random& random() { return random_; }
    // The characters' own stream, so what they choose never moves a particle's draw.
    Random& characterRandom() { return characterRandom_; }
    AssetReader& assets() { return host_.assets; }
    HostServices& services() { return host_.services; }

    // The application registered by the start hook (owned by the engine).
    Application* application() const { return application_.get(); }
    void adoptApplication(Application* app);

    // Runs one frame of `dt` seconds: pending scene, timers, actions, particles. Hosts step it through
    // a FrameDriver. Does nothing while the frame loop is stopped. Returns true when the running scene
    // changed.
    bool frame(double dt);
    // Game time in seconds: the sum of the frames advanced.
    double now() const { return now_; }
    std::uint64_t frameCount() const { return frames_; }
    // On a memory warning, between frames: frees the decoded pictures that no node of the running or the
    // pending scene holds (pictures of screens already left) and returns how many went. The host then
    // drops its own copies on the GPU; the pictures still shown are uploaded again when next drawn.
    std::size_t purgeUnusedTextures();
    // A host that draws every frame from a complete asset folder (the window host) turns this on: each
    // frame then ends by decoding one picture the game said it will need (TextureCache::decodeAhead),
    // so scenes open without a stall.
    void setDecodeAhead(bool on) { decodeAhead_ = on; }
    bool decodesAhead() const { return decodeAhead_; }

    // Nodes detached during callbacks wait here until the next frame.
    void bury(std::unique_ptr<Node> node);
    void registerSimulated(FrameSimulated* s);
    void unregisterSimulated(FrameSimulated* s);
    // How many things the frame loop simulates (live particle effects).
    std::size_t simulatedCount() const;
    std::size_t liveNodeCount() const { return liveNodes_; }
    void nodeCreated() { ++liveNodes_; }
    void nodeDestroyed() { --liveNodes_; }

private:
    HostInterfaces host_;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    TextureCache textures_;
    ParticleFiles particleFiles_;
    AudioPlayer audio_;
    Log log_;
    Random random_;
    Random characterRandom_;
    std::vector<FrameSimulated*> simulated_;
    bool simulating_ = false;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::unique_ptr<Application> application_;
    SceneController scenes_;
    double now_ = 0.0;
    std::uint64_t frames_ = 0;
    // Time counted as whole frames of one length since `epoch_`, so long runs do not drift.
    double epoch_ = 0.0;
    double epochFrameLength_ = 0.0;
    std::uint64_t epochFrames_ = 0;
    std::size_t liveNodes_ = 0;
    bool decodeAhead_ = false;
};

}  // namespace engine
