#pragma once
// Particle effects in the standard particle-designer property-list format.

#include <engine/engine.h>
#include <engine/node.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture;

// The settings of one effect, as read from its property list.
struct ParticleConfig {
    enum class Mode { Gravity, Radial };
    Mode mode = Mode::Gravity;
    int maxParticles = 0;
    float duration = -1.0f;     // seconds; -1 runs forever
    float emissionRate = 0.0f;  // particles per second; 0 means maxParticles / lifespan
    float lifespan = 1.0f, lifespanVariance = 0.0f;
    float angle = 90.0f, angleVariance = 0.0f;
    Vec2 sourcePositionVariance{};
    float startSize = 16.0f, startSizeVariance = 0.0f;
    float endSize = -1.0f, endSizeVariance = 0.0f;  // -1 keeps the start size
    float startSpin = 0.0f, startSpinVariance = 0.0f;
    float endSpin = 0.0f, endSpinVariance = 0.0f;
    float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
    float endColor[4] = {1, 1, 1, 0}, endColorVariance[4] = {0, 0, 0, 0};
    // Gravity mode.
    Vec2 gravity{};
    float speed = 0.0f, speedVariance = 0.0f;
    float radialAcceleration = 0.0f, radialAccelVariance = 0.0f;
    float tangentialAcceleration = 0.0f, tangentialAccelVariance = 0.0f;
    // Radial mode.
    float maxRadius = 0.0f, maxRadiusVariance = 0.0f, minRadius = 0.0f, minRadiusVariance = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;
    // GL blend factors as written in the file (770 = source alpha, 1 = one, 771 = one minus source alpha).
    int blendSource = 770, blendDestination = 771;
    std::string textureFileName;
};

// Parses an XML or binary property list; false with a reason on malformed input.
bool parseParticleConfig(const std::vector<std::uint8_t>& bytes, ParticleConfig& out, std::string& error);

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
    ParticleEmitter() : Node(DrawRole::Particles) {}
    // An emitter from a property list; a bad file logs one error and yields an emitter that emits nothing.
    static std::unique_ptr<ParticleEmitter> create(const std::string& plistFile);
    ~ParticleEmitter() override;
    const char* kindName() const override { return "ParticleEmitter"; }

    // Advances the simulation; called by the engine once per frame.
    void simulate(double dt) override;
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleConfig& config() const { return config_; }
    const Texture* texture() const { return texture_; }
    const std::string& fileName() const { return file_; }
    // True once a finite effect has stopped emitting and every particle has died.
    bool finished() const;
    // True when the blend adds light (destination factor one).
    bool additive() const { return config_.blendDestination == 1; }

private:
    void emitOne();
    std::string file_;
    ParticleConfig config_;
    const Texture* texture_ = nullptr;
    std::vector<Particle> particles_;
    double elapsed_ = 0.0;
    double emitCounter_ = 0.0;
    bool active_ = false;
};

}  // namespace engine
