// Particle effects: the property-list keys, then the emitter's simulation.

#include <engine/host.h>
#include <engine/particles.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plist.h"

namespace engine {

namespace {

// Caps what a file may ask for, which bounds both the memory reserved in create and the work of
// each simulate call.
constexpr int kMaxParticlesCap = 10000;
constexpr float kPi = 3.14159265358979f;

using FloatField = float& (*)(ParticleConfig&);

// Ties a file key to a function returning a reference to its config field, so one loop in
// parseParticleConfig can fill them all.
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

// Has three outcomes: true with out set, false with error empty when the key is absent, and false
// with error filled when the value is unusable. The caller must pass an empty error, because the
// checks below read it as this call's own state. On failure out may already have been written.
bool readNumber(const plist::Value& dict, const char* key, double& out, std::string& error) {
    const auto found = dict.entries.find(key);
    if (found == dict.entries.end()) return false;
    const plist::Value& v = found->second;
    // Some editors write numbers as strings; accept them when the whole string is a number.
    if (v.type == plist::Value::Type::String) {
        char* end = nullptr;
        out = std::strtod(v.text.c_str(), &end);
        // strtod stops at the first character it cannot use: "12px" leaves end on the p and is
        // refused. An empty string leaves end on the terminator too, hence the separate test.
        if (v.text.empty() || *end != '\0') error = std::string("key ") + key + " is not a number";
    } else if (v.isNumber()) {
        out = v.number;
    } else {
        error = std::string("key ") + key + " is not a number";
    }
    // Catches strings such as "nan" and "inf", which strtod accepts.
    if (error.empty() && !std::isfinite(out)) error = std::string("key ") + key + " is not a finite number";
    if (error.empty() && std::fabs(out) > 1e9) error = std::string("key ") + key + " is out of range";
    return error.empty();
}

bool readInt(const plist::Value& dict, const char* key, int& out, std::string& error) {
    double v = 0.0;
    if (!readNumber(dict, key, v, error)) return false;
    // Halves round away from zero, so 2.5 becomes 3. The 1e9 limit in readNumber keeps the result
    // within a 32-bit int.
    out = static_cast<int>(std::lround(v));
    return true;
}

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

}  // namespace

// Fills a local config and moves it to out only at the end, so a failed parse leaves out as it
// was. Only maxParticles is required; other absent keys keep the defaults of ParticleConfig.
bool parseParticleConfig(const std::vector<std::uint8_t>& bytes, ParticleConfig& out, std::string& error) {
    plist::Value root;
    if (!plist::parse(bytes, root, error)) return false;
    if (root.type != plist::Value::Type::Dict) {
        error = "the top level is not a dictionary";
        return false;
    }
    ParticleConfig config;
    // Text left over from before would make the first readNumber call fail.
    error.clear();
    if (!readInt(root, "maxParticles", config.maxParticles, error)) {
        if (error.empty()) error = "key maxParticles is missing";
        return false;
    }
    if (config.maxParticles < 0) {
        error = "key maxParticles is negative";
        return false;
    }
    config.maxParticles = std::min(config.maxParticles, kMaxParticlesCap);
    for (const FloatKey& row : kFloatKeys) {
        double v = 0.0;
        if (readNumber(root, row.key, v, error)) row.field(config) = static_cast<float>(v);
        // An absent key leaves error empty and the loop goes on; a key with an unusable value ends
        // the parse.
        if (!error.empty()) return false;
    }
    int type = 0;
    if (readInt(root, "emitterType", type, error)) {
        // Only 1 selects Radial; other numbers fall back to Gravity.
        config.mode = type == 1 ? ParticleConfig::Mode::Radial : ParticleConfig::Mode::Gravity;
    }
    // The results of these two calls can be ignored: an absent key keeps its default, and an
    // error, including one from emitterType, stays set until the check below.
    readInt(root, "blendFuncSource", config.blendSource, error);
    readInt(root, "blendFuncDestination", config.blendDestination, error);
    if (!error.empty()) return false;
    // Negative durations all become -1, and simulate treats a negative duration as endless.
    if (config.duration < 0.0f) config.duration = -1.0f;
    const auto texture = root.entries.find("textureFileName");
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

// Needs a current engine. A file that cannot be read or parsed still yields an emitter, with the
// default config and the reason logged once for that file.
std::unique_ptr<ParticleEmitter> ParticleEmitter::create(const std::string& plistFile) {
    auto emitter = std::make_unique<ParticleEmitter>();
    emitter->file_ = plistFile;
    Engine& engine = Engine::get();
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (engine.assets().read(plistFile, bytes, reason) && parseParticleConfig(bytes, emitter->config_, reason)) {
        emitter->active_ = true;
        if (!emitter->config_.textureFileName.empty()) {
            emitter->texture_ = engine.textures().get(emitter->config_.textureFileName);
        } else {
            engine.log().errorOnce(plistFile, "particle file \"" + plistFile + "\" names no textureFileName");
        }
    } else {
        engine.log().errorOnce(plistFile, "cannot load particles \"" + plistFile + "\": " + reason);
        emitter->config_ = ParticleConfig{};
    }
    // simulate emits only while the count is below maxParticles, so its additions never have to
    // reallocate.
    emitter->particles_.reserve(static_cast<std::size_t>(emitter->config_.maxParticles));
    // The engine keeps a plain pointer, so the destructor must take it back or frame would call a
    // dead emitter.
    engine.registerSimulated(emitter.get());
    return emitter;
}

ParticleEmitter::~ParticleEmitter() {
    if (Engine* engine = Engine::current()) engine->unregisterSimulated(this);
}

bool ParticleEmitter::finished() const {
    // Both halves matter: once emission stops, the particles still alive play out their time.
    return !active_ && particles_.empty();
}

void ParticleEmitter::emitOne() {
    Random& random = Engine::get().random();
    // A draw of -1 gives base - variance and a draw of 1 gives base + variance, so base 10 with
    // variance 2 spans 8 to 12. Each call takes the next number from the engine's generator, so
    // reordering the calls changes what a given seed produces.
    auto vary = [&random](float base, float variance) { return base + variance * random.minusOneToOne(); };
    const ParticleConfig& c = config_;
    Particle p{};
    p.timeToLive = std::max(0.0f, vary(c.lifespan, c.lifespanVariance));
    // Divides the rates below, with 1 in place of a zero lifetime. Such a particle is removed
    // later in the same simulate call.
    const float life = p.timeToLive > 0.0f ? p.timeToLive : 1.0f;
    p.position = {vary(0.0f, c.sourcePositionVariance.x), vary(0.0f, c.sourcePositionVariance.y)};
    p.start = p.position;
    for (int i = 0; i < 4; ++i) {
        p.color[i] = clamp01(vary(c.startColor[i], c.startColorVariance[i]));
        const float end = clamp01(vary(c.endColor[i], c.endColorVariance[i]));
        // A rate per second that reaches the end color as the lifetime runs out: from 1 to 0 over
        // 2 seconds is -0.5.
        p.deltaColor[i] = (end - p.color[i]) / life;
    }
    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // A negative endSize keeps the starting size, since deltaSize then comes out as 0.
    const float endSize = c.endSize < 0.0f ? p.size : std::max(0.0f, vary(c.endSize, c.endSizeVariance));
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = vary(c.startSpin, c.startSpinVariance);
    p.deltaRotation = (vary(c.endSpin, c.endSpinVariance) - p.rotation) / life;
    // Degrees to radians: 90 becomes about 1.571, which in gravity mode points along positive y.
    const float direction = vary(c.angle, c.angleVariance) * kPi / 180.0f;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        const float speed = vary(c.speed, c.speedVariance);
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.radialAccel = vary(c.radialAcceleration, c.radialAccelVariance);
        p.tangentialAccel = vary(c.tangentialAcceleration, c.tangentialAccelVariance);
    } else {
        // In this mode simulate replaces the position drawn above with one worked out from angle
        // and radius. The radius runs from the max value to the min value: 100 to 20 over 4
        // seconds is -20 per second.
        p.radius = vary(c.maxRadius, c.maxRadiusVariance);
        p.deltaRadius = (vary(c.minRadius, c.minRadiusVariance) - p.radius) / life;
        p.angle = direction;
        p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVariance);
    }
    particles_.push_back(p);
}

// Emits first and then ages and moves the particles, so a new one gets a full step in the frame it
// appears.
void ParticleEmitter::simulate(double dt) {
    const ParticleConfig& c = config_;
    const std::size_t capacity = static_cast<std::size_t>(c.maxParticles);
    if (active_) {
        // Without a positive emissionRate, the rate is the one that replaces a full set per
        // lifespan: 100 particles living 2 seconds need 50 per second. The 1e-3 floor covers a
        // lifespan of zero or less.
        const double rate = c.emissionRate > 0.0f ? c.emissionRate : c.maxParticles / std::max(c.lifespan, 1e-3f);
        if (rate > 0.0 && particles_.size() < capacity) {
            const double every = 1.0 / rate;
            emitCounter_ += dt;
            // Leftover time carries over: at 50 per second a particle is due every 0.02, so a
            // frame of 0.05 emits two and keeps 0.01.
            while (particles_.size() < capacity && emitCounter_ >= every) {
                emitOne();
                emitCounter_ -= every;
            }
        }
        // A full emitter does not bank time, so it does not burst when particles die.
        if (particles_.size() >= capacity) emitCounter_ = 0.0;
        elapsed_ += dt;
        // Checked after emission, so an effect with duration 0 still gets one frame in which to
        // emit.
        if (c.duration >= 0.0f && elapsed_ >= c.duration) active_ = false;
    }

    const float step = static_cast<float>(dt);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= step;
        if (p.timeToLive <= 0.0f) {
            // The last particle fills the gap, so removal is cheap but order is not kept. The
            // index stays put because the moved particle has not been aged yet, and p must not be
            // used after pop_back.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (c.mode == ParticleConfig::Mode::Gravity) {
            const float length = std::sqrt(p.position.x * p.position.x + p.position.y * p.position.y);
            // At the origin there is no outward direction, so both directions are zero and only
            // gravity acts.
            const Vec2 radial = length > 0.0f ? p.position * (1.0f / length) : Vec2{};
            // The radial direction turned a quarter turn counterclockwise: (1, 0) gives (0, 1).
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + c.gravity;
            // Velocity changes first and the position uses the new value: from rest, an
            // acceleration of -100 over a step of 0.1 gives velocity -10 and a move of -1.
            p.velocity = p.velocity + accel * step;
            p.position = p.position + p.velocity * step;
        } else {
            p.angle += p.degreesPerSecond * kPi / 180.0f * step;
            p.radius += p.deltaRadius * step;
            // Both signs are negative, so angle 0 places the particle at (-radius, 0), to the left
            // of the origin.
            p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        for (int k = 0; k < 4; ++k) p.color[k] = clamp01(p.color[k] + p.deltaColor[k] * step);
        // The floor keeps a shrinking particle from getting a negative size when its last step
        // overshoots.
        p.size = std::max(0.0f, p.size + p.deltaSize * step);
        p.rotation += p.deltaRotation * step;
        ++i;
    }
    // A finished effect never starts again: it leaves the frame loop, so a screen that keeps
    // hundreds of spent sparkles pays nothing for them.
    if (finished()) Engine::get().unregisterSimulated(this);
}

}  // namespace engine
