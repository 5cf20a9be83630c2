#pragma once
// Particle files: each property list read and parsed once, then shared by every effect made from it.

#include <engine/geometry.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetReader;
class Log;
class TextureCache;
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

// One particle file as the effects made from it use it.
struct ParticleFile {
    std::string name;
    // Default settings that emit nothing when the file could not be loaded.
    ParticleConfig config;
    bool loaded = false;
    const Texture* texture = nullptr;
};

class ParticleFiles {
public:
    // The file `name`, read and parsed on first use; a bad file logs one error through `log`.
    const ParticleFile& get(const std::string& name, AssetReader& reader, TextureCache& textures, Log& log);
    std::size_t count() const { return files_.size(); }

private:
    std::map<std::string, std::unique_ptr<ParticleFile>> files_;
};

}  // namespace engine
