// Particle effects: the emitter's simulation of the settings its particle file gives.

#include <engine/particles.h>
#include <engine/trig.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// What an emitter reads before it has a file, and what a finished one shows.
const ParticleFile kNoFile{};
const std::vector<Particle> kNoParticles;

}  // namespace

// file_ points at the shared empty settings, so it has a target before create runs; run_ stays
// empty until then, and simulate returns at once without it.
ParticleEmitter::ParticleEmitter() : Node(DrawRole::Particles), file_(&kNoFile) {}

std::unique_ptr<ParticleEmitter> ParticleEmitter::create(const std::string& plistFile) {
    auto emitter = std::make_unique<ParticleEmitter>();
    Engine& engine = Engine::get();
    // Only a pointer is kept, so the object particleFiles() returns must stay in place for as long
    // as the emitter uses it.
    emitter->file_ = &engine.particleFiles().get(plistFile, engine.assets(), engine.textures(), engine.log());
    // A file that could not be loaded gives an effect that emits nothing: it is done at once.
    if (!emitter->file_->loaded) {
        emitter->markSpent();
        return emitter;
    }
    emitter->run_ = std::make_unique<Run>();
    emitter->run_->particles.reserve(static_cast<std::size_t>(emitter->file_->config.maxParticles));
    engine.registerSimulated(emitter.get());
    return emitter;
}

ParticleEmitter::~ParticleEmitter() {
    // Runs also for an emitter that never registered or that finish has already taken out, so
    // unregisterSimulated has to accept both.
    if (Engine* engine = Engine::current()) engine->unregisterSimulated(this);
}

const std::vector<Particle>& ParticleEmitter::particles() const {
    return run_ ? run_->particles : kNoParticles;
}

void ParticleEmitter::emitOne() {
    Random& random = Engine::get().random();
    auto vary = [&random](float base, float variance) { return base + variance * random.minusOneToOne(); };
    const ParticleConfig& c = file_->config;
    Particle p{};
    p.timeToLive = std::max(0.0f, vary(c.lifespan, c.lifespanVariance));
    // Replaces a zero lifetime so the per-second rates below do not divide by zero; such a
    // particle is removed again by the simulate call that emits it.
    const float life = p.timeToLive > 0.0f ? p.timeToLive : 1.0f;
    p.position = {vary(0.0f, c.sourcePositionVariance.x), vary(0.0f, c.sourcePositionVariance.y)};
    p.start = p.position;
    for (int i = 0; i < 4; ++i) {
        p.color[i] = clamp01(vary(c.startColor[i], c.startColorVariance[i]));
        const float end = clamp01(vary(c.endColor[i], c.endColorVariance[i]));
        // Change per second: from 1.0 to 0.0 over 2 seconds is -0.5. The end is clamped first, so
        // the colour heads for a value it can reach.
        p.deltaColor[i] = (end - p.color[i]) / life;
    }
    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // A negative end size means the particle keeps the size it started with, which makes the rate
    // 0.
    const float endSize = c.endSize < 0.0f ? p.size : std::max(0.0f, vary(c.endSize, c.endSizeVariance));
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = vary(c.startSpin, c.startSpinVariance);
    p.deltaRotation = (vary(c.endSpin, c.endSpinVariance) - p.rotation) / life;
    const float direction = vary(c.angle, c.angleVariance) * kPi / 180.0f;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        const float speed = vary(c.speed, c.speedVariance);
        p.velocity = {engine::cos(direction) * speed, engine::sin(direction) * speed};
        p.radialAccel = vary(c.radialAcceleration, c.radialAccelVariance);
        p.tangentialAccel = vary(c.tangentialAcceleration, c.tangentialAccelVariance);
    } else {
        p.radius = vary(c.maxRadius, c.maxRadiusVariance);
        p.deltaRadius = (vary(c.minRadius, c.minRadiusVariance) - p.radius) / life;
        p.angle = direction;
        p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVariance);
    }
    run_->particles.push_back(p);
}

void ParticleEmitter::simulate(double dt) {
    if (!run_) return;
    Run& run = *run_;
    std::vector<Particle>& particles = run.particles;
    const ParticleConfig& c = file_->config;
    const std::size_t capacity = static_cast<std::size_t>(c.maxParticles);
    if (run.emitting) {
        // Without a rate of its own the file gets one from its count and lifespan: 200 particles
        // living 4 seconds give 50 a second, about as fast as they die. The floor keeps a zero
        // lifespan from dividing by zero.
        const double rate = c.emissionRate > 0.0f ? c.emissionRate : c.maxParticles / std::max(c.lifespan, 1e-3f);
        if (rate > 0.0 && particles.size() < capacity) {
            const double every = 1.0 / rate;
            run.emitCounter += dt;
            // Time left over carries to the next step: at 50 a second and a dt of 0.05, two
            // particles come out and 0.01 stays in the counter.
            while (particles.size() < capacity && run.emitCounter >= every) {
                emitOne();
                run.emitCounter -= every;
            }
        }
        // A full emitter does not bank time, so it does not burst when particles die.
        if (particles.size() >= capacity) run.emitCounter = 0.0;
        run.elapsed += dt;
        // A negative duration emits without end. The check follows the emission, so the step that
        // crosses the limit still emits.
        if (c.duration >= 0.0f && run.elapsed >= c.duration) run.emitting = false;
    }

    const float step = static_cast<float>(dt);
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.timeToLive -= step;
        if (p.timeToLive <= 0.0f) {
            // The last particle takes the dead one's slot, which avoids shifting the rest but
            // changes their order. i stays put so that the moved particle gets its own step.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        if (c.mode == ParticleConfig::Mode::Gravity) {
            const float length = std::sqrt(p.position.x * p.position.x + p.position.y * p.position.y);
            // Positions are relative to the emitter's origin. Right on it there is no outward
            // direction, so the radial and tangential pulls are zero there.
            const Vec2 radial = length > 0.0f ? p.position * (1.0f / length) : Vec2{};
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + c.gravity;
            // Velocity first, so the position already moves with this step's acceleration.
            p.velocity = p.velocity + accel * step;
            p.position = p.position + p.velocity * step;
        } else {
            p.angle += p.degreesPerSecond * kPi / 180.0f * step;
            p.radius += p.deltaRadius * step;
            p.position = {-engine::cos(p.angle) * p.radius, -engine::sin(p.angle) * p.radius};
        }
        for (int k = 0; k < 4; ++k) p.color[k] = clamp01(p.color[k] + p.deltaColor[k] * step);
        p.size = std::max(0.0f, p.size + p.deltaSize * step);
        p.rotation += p.deltaRotation * step;
        ++i;
    }
    // Has to stay last: finish destroys run_, and with it what run and particles refer to.
    if (!run.emitting && particles.empty()) finish();
}

// A finished effect never starts again: it lets its storage go and leaves the frame loop and the
// draw-list walk, so a screen that keeps hundreds of spent sparkles pays nothing for them.
void ParticleEmitter::finish() {
    run_.reset();
    markSpent();
    if (Engine* engine = Engine::current()) engine->unregisterSimulated(this);
}

}  // namespace engine
