#pragma once
// Particle effects in the standard particle-designer property-list format.

#include <engine/engine.h>
#include <engine/node.h>
#include <engine/particle_files.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One live particle, in the emitter's own coordinates.
struct Particle {
    Vec2 position;
    Vec2 start;  // where it was born
    Vec2 velocity;
    float radialAccel, tangentialAccel;
    float angle, degreesPerSecond, radius, deltaRadius;  // radial mode
    float size, deltaSize;
    float rotation, deltaRotation;
    float color[4], deltaColor[4];
    float timeToLive;
};

class ParticleEmitter : public Node, public FrameSimulated {
public:
    ParticleEmitter();
    // An emitter from a property list; a bad file logs one error and yields an emitter that emits nothing.
    static std::unique_ptr<ParticleEmitter> create(const std::string& plistFile);
    ~ParticleEmitter() override;
    const char* kindName() const override { return "ParticleEmitter"; }

    // Advances the simulation; called by the engine once per frame.
    void simulate(double dt) override;
    const std::vector<Particle>& particles() const;
    const ParticleConfig& config() const { return file_->config; }
    const Texture* texture() const { return file_->texture; }
    const std::string& fileName() const { return file_->name; }
    // True once a finite effect has stopped emitting and every particle has died.
    bool finished() const { return run_ == nullptr; }
    // True when the blend adds light (destination factor one).
    bool additive() const { return file_->config.blendDestination == 1; }

private:
    // What a running effect holds; a finished one lets it go, so a screen that keeps hundreds of spent
    // sparkles keeps only their nodes.
    struct Run {
        std::vector<Particle> particles;
        double elapsed = 0.0;
        double emitCounter = 0.0;
        bool emitting = true;
    };
    void emitOne();
    void finish();
    const ParticleFile* file_ = nullptr;
    std::unique_ptr<Run> run_;
};

}  // namespace engine
