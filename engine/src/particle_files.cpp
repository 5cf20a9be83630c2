// Particle files: the particle-designer property-list keys, read once per file.

#include <engine/c_number.h>
#include <engine/host.h>
#include <engine/log.h>
#include <engine/particle_files.h>
#include <engine/texture_cache.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plist.h"

namespace engine {

namespace {

// Upper limit on what a file may ask for: a maxParticles of 25000 is read as 10000.
constexpr int kMaxParticlesCap = 10000;

using FloatField = float& (*)(ParticleConfig&);

// Pairs a key with a function that returns a reference to its field. That lets one loop fill plain
// members, vector components and colour array elements alike, which a pointer to member could not
// do.
struct FloatKey {
    const char* key;
    FloatField field;
};

// The particle-designer keys read as plain numbers.
constexpr FloatKey kFloatKeys[] = {
    {"duration", [](ParticleConfig& c) -> float& { return c.duration; }},
    {"emissionRate", [](ParticleConfig& c) -> float& { return c.emissionRate; }},
    {"particleLifespan", [](ParticleConfig& c) -> float& { return c.lifespan; }},
    {"particleLifespanVariance", [](ParticleConfig& c) -> float& { return c.lifespanVariance; }},
    {"angle", [](ParticleConfig& c) -> float& { return c.angle; }},
    {"angleVariance", [](ParticleConfig& c) -> float& { return c.angleVariance; }},
    {"sourcePositionVariancex", [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.x; }},
    {"sourcePositionVariancey", [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.y; }},
    {"startParticleSize", [](ParticleConfig& c) -> float& { return c.startSize; }},
    {"startParticleSizeVariance", [](ParticleConfig& c) -> float& { return c.startSizeVariance; }},
    {"finishParticleSize", [](ParticleConfig& c) -> float& { return c.endSize; }},
    {"finishParticleSizeVariance", [](ParticleConfig& c) -> float& { return c.endSizeVariance; }},
    {"rotationStart", [](ParticleConfig& c) -> float& { return c.startSpin; }},
    {"rotationStartVariance", [](ParticleConfig& c) -> float& { return c.startSpinVariance; }},
    {"rotationEnd", [](ParticleConfig& c) -> float& { return c.endSpin; }},
    {"rotationEndVariance", [](ParticleConfig& c) -> float& { return c.endSpinVariance; }},
    {"startColorRed", [](ParticleConfig& c) -> float& { return c.startColor[0]; }},
    {"startColorGreen", [](ParticleConfig& c) -> float& { return c.startColor[1]; }},
    {"startColorBlue", [](ParticleConfig& c) -> float& { return c.startColor[2]; }},
    {"startColorAlpha", [](ParticleConfig& c) -> float& { return c.startColor[3]; }},
    {"startColorVarianceRed", [](ParticleConfig& c) -> float& { return c.startColorVariance[0]; }},
    {"startColorVarianceGreen", [](ParticleConfig& c) -> float& { return c.startColorVariance[1]; }},
    {"startColorVarianceBlue", [](ParticleConfig& c) -> float& { return c.startColorVariance[2]; }},
    {"startColorVarianceAlpha", [](ParticleConfig& c) -> float& { return c.startColorVariance[3]; }},
    {"finishColorRed", [](ParticleConfig& c) -> float& { return c.endColor[0]; }},
    {"finishColorGreen", [](ParticleConfig& c) -> float& { return c.endColor[1]; }},
    {"finishColorBlue", [](ParticleConfig& c) -> float& { return c.endColor[2]; }},
    {"finishColorAlpha", [](ParticleConfig& c) -> float& { return c.endColor[3]; }},
    {"finishColorVarianceRed", [](ParticleConfig& c) -> float& { return c.endColorVariance[0]; }},
    {"finishColorVarianceGreen", [](ParticleConfig& c) -> float& { return c.endColorVariance[1]; }},
    {"finishColorVarianceBlue", [](ParticleConfig& c) -> float& { return c.endColorVariance[2]; }},
    {"finishColorVarianceAlpha", [](ParticleConfig& c) -> float& { return c.endColorVariance[3]; }},
    {"gravityx", [](ParticleConfig& c) -> float& { return c.gravity.x; }},
    {"gravityy", [](ParticleConfig& c) -> float& { return c.gravity.y; }},
    {"speed", [](ParticleConfig& c) -> float& { return c.speed; }},
    {"speedVariance", [](ParticleConfig& c) -> float& { return c.speedVariance; }},
    {"radialAcceleration", [](ParticleConfig& c) -> float& { return c.radialAcceleration; }},
    {"radialAccelVariance", [](ParticleConfig& c) -> float& { return c.radialAccelVariance; }},
    {"tangentialAcceleration", [](ParticleConfig& c) -> float& { return c.tangentialAcceleration; }},
    {"tangentialAccelVariance", [](ParticleConfig& c) -> float& { return c.tangentialAccelVariance; }},
    {"maxRadius", [](ParticleConfig& c) -> float& { return c.maxRadius; }},
    {"maxRadiusVariance", [](ParticleConfig& c) -> float& { return c.maxRadiusVariance; }},
    {"minRadius", [](ParticleConfig& c) -> float& { return c.minRadius; }},
    {"minRadiusVariance", [](ParticleConfig& c) -> float& { return c.minRadiusVariance; }},
    {"rotatePerSecond", [](ParticleConfig& c) -> float& { return c.rotatePerSecond; }},
    {"rotatePerSecondVariance", [](ParticleConfig& c) -> float& { return c.rotatePerSecondVariance; }},
};

// Returns false in two cases that callers must tell apart: a missing key leaves error as it was, a
// bad value puts a message in it. The result is judged by error being empty, so error must be
// empty on entry. After a bad value, out may already have been overwritten.
bool readNumber(const plist::Value& dict, const char* key, double& out, std::string& error) {
    const auto found = dict.entries.find(key);
    if (found == dict.entries.end()) return false;
    const plist::Value& v = found->second;
    // Some editors write numbers as strings; accept them when the whole string is a number.
    if (v.type == plist::Value::Type::String) {
        char* end = nullptr;
        out = engine::readCNumber(v.text.c_str(), &end);
        // The end pointer must reach the terminator: "12" passes, while "12px" stops at the p. An
        // empty string also ends at its terminator, so it needs its own test.
        if (v.text.empty() || *end != '\0') error = std::string("key ") + key + " is not a number";
    } else if (v.isNumber()) {
        out = v.number;
    } else {
        error = std::string("key ") + key + " is not a number";
    }
    if (error.empty() && !std::isfinite(out)) error = std::string("key ") + key + " is not a finite number";
    // The limit also protects readInt: 1e9 fits a 32-bit int, whose maximum is 2147483647, so
    // rounding and narrowing there can't overflow.
    if (error.empty() && std::fabs(out) > 1e9) error = std::string("key ") + key + " is out of range";
    return error.empty();
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3. When
// the key is missing or bad, out keeps its value, which is how defaults survive.
bool readInt(const plist::Value& dict, const char* key, int& out, std::string& error) {
    double v = 0.0;
    if (!readNumber(dict, key, v, error)) return false;
    out = static_cast<int>(std::lround(v));
    return true;
}

}  // namespace

// Fills a local config and moves it to out only at the end, so a failure at any point leaves the
// caller's config untouched. Only maxParticles is required; other absent keys keep the defaults of
// ParticleConfig.
bool parseParticleConfig(const std::vector<std::uint8_t>& bytes, ParticleConfig& out, std::string& error) {
    plist::Value root;
    if (!plist::parse(bytes, root, error)) return false;
    if (root.type != plist::Value::Type::Dict) {
        error = "the top level is not a dictionary";
        return false;
    }
    ParticleConfig config;
    // Text left over in error would make readNumber report a good value as bad.
    error.clear();
    if (!readInt(root, "maxParticles", config.maxParticles, error)) {
        // An empty error after a failed read means the key was absent, which for this one key is a
        // failure too.
        if (error.empty()) error = "key maxParticles is missing";
        return false;
    }
    // Tested after rounding, so -0.4 has already become 0 and passes.
    if (config.maxParticles < 0) {
        error = "key maxParticles is negative";
        return false;
    }
    config.maxParticles = std::min(config.maxParticles, kMaxParticlesCap);
    for (const FloatKey& row : kFloatKeys) {
        double v = 0.0;
        // An absent key skips the assignment and the loop goes on; a malformed one sets error and
        // ends the parse on the next line.
        if (readNumber(root, row.key, v, error)) row.field(config) = static_cast<float>(v);
        if (!error.empty()) return false;
    }
    int type = 0;
    if (readInt(root, "emitterType", type, error)) {
        // Only 1 selects Radial; every other number that can be read means Gravity.
        config.mode = type == 1 ? ParticleConfig::Mode::Radial : ParticleConfig::Mode::Gravity;
    }
    // The results are ignored because absent blend keys just keep their defaults. A malformed
    // emitterType or blend key leaves its message in error, so the single check after these reads
    // covers all three.
    readInt(root, "blendFuncSource", config.blendSource, error);
    readInt(root, "blendFuncDestination", config.blendDestination, error);
    if (!error.empty()) return false;
    // Negative durations collapse to one value, so -5 and -0.5 both become -1; zero stays zero.
    if (config.duration < 0.0f) config.duration = -1.0f;
    const auto texture = root.entries.find("textureFileName");
    // An absent texture name is no parse error: the name stays at its default, and
    // ParticleFiles::get reports it if it is empty.
    if (texture != root.entries.end()) {
        if (texture->second.type != plist::Value::Type::String) {
            error = "key textureFileName is not a string";
            return false;
        }
        config.textureFileName = texture->second.text;
    }
    out = std::move(config);
    return true;
}

// Returns the entry for name, reading the file only on the first request. Failures are stored as
// well, with loaded not set, so a broken file is neither read nor parsed again. The map holds
// pointers, so a returned reference stays valid while other files are added, for as long as its
// own entry exists.
const ParticleFile& ParticleFiles::get(const std::string& name, AssetReader& reader, TextureCache& textures, Log& log) {
    auto found = files_.find(name);
    if (found != files_.end()) return *found->second;
    auto file = std::make_unique<ParticleFile>();
    file->name = name;
    std::vector<std::uint8_t> bytes;
    std::string reason;
    // The parse runs only if the read succeeded, so reason comes from the step that failed.
    if (reader.read(name, bytes, reason) && parseParticleConfig(bytes, file->config, reason)) {
        file->loaded = true;
        if (!file->config.textureFileName.empty()) {
            file->texture = textures.get(file->config.textureFileName);
        } else {
            // The file still counts as loaded without a texture name; only its texture is left
            // unset.
            log.errorOnce(name, "particle file \"" + name + "\" names no textureFileName");
        }
    } else {
        log.errorOnce(name, "cannot load particles \"" + name + "\": " + reason);
        // A failed entry carries a default config, so callers still get a usable reference and
        // must look at loaded to tell the difference.
        file->config = ParticleConfig{};
    }
    return *files_.emplace(name, std::move(file)).first->second;
}

}  // namespace engine
