/*
 * Runs particle effects from files on an engine with a seeded random source and checks what they
 * emit and when they stop. An emitter is simulated by the engine's frames from its creation,
 * without being in a running scene, so the tests only create one and call runFrames. Finite
 * effects drop out of the simulation once spent, while endless ones go on until they are
 * destroyed. The numbers expected here, such as rates, lifetimes and gravity, come from the effect
 * files and must change with them.
 */
#include <engine/particles.h>
#include <engine/texture_cache.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "resource_fake_host.h"

namespace {

using engine::ParticleEmitter;

constexpr double kFrame = 1.0 / 60.0;

// Hands the engine a fixed time step directly, with no clock or catch-up between, so a frame count
// converts exactly to time: 12 frames are 0.2 s.
void runFrames(engine::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
}

// Where the particles of `file` are after `frames` frames on an engine seeded with `seed`.
std::vector<engine::Vec2> positionsAfter(const char* file, std::uint64_t seed, int frames) {
    resource_test::World world(seed);
    // Declared after the world, so it is destroyed first, while the engine that simulates it still
    // exists.
    auto emitter = ParticleEmitter::create(file);
    runFrames(world.engine, frames);
    std::vector<engine::Vec2> out;
    for (const auto& p : emitter->particles()) out.push_back(p.position);
    return out;
}

// Compares in order and without a tolerance, since the same seed must repeat the same numbers and
// not just similar ones.
bool samePositions(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i])) return false;
    }
    return true;
}

TEST(ParticleEmitter, IsTheSameForTheSameSeed) {
    for (const char* file : {"burst.plist", "spiral.plist"}) {
        SCOPED_TRACE(file);
        const auto first = positionsAfter(file, 7, 12);
        // Two empty lists would count as equal, so there must be particles before the comparison
        // means anything.
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(samePositions(first, positionsAfter(file, 7, 12)));
        EXPECT_FALSE(samePositions(first, positionsAfter(file, 8, 12)));
    }
}

TEST(ParticleEmitter, FiniteEffectEmitsAtItsRateThenFinishes) {
    resource_test::World world;
    auto emitter = ParticleEmitter::create("burst.plist");
    // The message indexes errors()[0], which is evaluated only when the check fails, and then the
    // list has an entry.
    ASSERT_TRUE(world.host.errors().empty()) << world.host.errors()[0];
    ASSERT_NE(emitter->texture(), nullptr);
    EXPECT_EQ(emitter->texture()->width, 8);
    EXPECT_TRUE(emitter->additive());

    runFrames(world.engine, 6);  // 0.1 s at 80 per second
    // 80 per second for 0.1 s makes 8; the margin of 1 allows for a particle that falls on the
    // edge of a frame.
    EXPECT_NEAR(static_cast<double>(emitter->particles().size()), 8.0, 1.0);
    EXPECT_FALSE(emitter->finished());

    runFrames(world.engine, 54);  // 1 s: emission stopped at 0.25 s, the last lives end by 0.85 s
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_TRUE(emitter->finished());
}

TEST(ParticleEmitter, SpentEffectsStayInTheSceneButCostNothing) {
    resource_test::World world;
    auto screen = std::make_unique<engine::Node>();
    std::vector<ParticleEmitter*> spent;
    // `screen` owns the emitters; the plain pointers stay valid because finishing an effect does
    // not remove it from its parent.
    for (int i = 0; i < 200; ++i) spent.push_back(screen->addChild(ParticleEmitter::create("burst.plist")));
    auto* endless = screen->addChild(ParticleEmitter::create("spiral.plist"));
    EXPECT_EQ(world.engine.simulatedCount(), 201u);
    EXPECT_EQ(world.host.reads["burst.plist"], 1) << "one file, read and parsed once for all its effects";
    // One second, longer than the 0.85 s after which the last particle of a burst has died.
    runFrames(world.engine, 60);
    EXPECT_EQ(world.engine.simulatedCount(), 1u) << "only the endless effect is still simulated";
    EXPECT_EQ(screen->childCount(), 201u);
    EXPECT_EQ(screen->drawnChildren(), (std::vector<engine::Node*>{endless})) << "the draw list walks past the spent";
    for (ParticleEmitter* effect : spent) {
        ASSERT_TRUE(effect->finished());
        EXPECT_EQ(effect->particles().capacity(), 0u) << "a spent effect keeps no particle storage";
        EXPECT_EQ(effect->fileName(), "burst.plist");
    }
    // These were already out of the simulation. Removing and freeing them must not drop the
    // endless effect from it, so the count stays at 1.
    for (ParticleEmitter* effect : spent) effect->removeFromParent();
    runFrames(world.engine, 1);
    EXPECT_EQ(world.engine.simulatedCount(), 1u);
}

TEST(ParticleEmitter, GravityPullsParticlesAndColoursFadeTowardTheFinish) {
    resource_test::World world;
    auto emitter = ParticleEmitter::create("burst.plist");
    runFrames(world.engine, 1);
    ASSERT_FALSE(emitter->particles().empty());
    // A copy, not a reference: the emitter changes its particles on each frame, and the starting
    // values are needed for comparison.
    const engine::Particle born = emitter->particles()[0];
    EXPECT_GT(born.velocity.y, 0.0f);  // launched upwards within 60..120 degrees
    runFrames(world.engine, 12);
    // The first particle is the oldest still alive only if it did not die: follow it by its start point.
    for (const auto& p : emitter->particles()) {
        if (p.start == born.start) {
            // Gravity of -300 per second squared over 12 frames, or 0.2 s, lowers the vertical
            // speed by 60.
            EXPECT_NEAR(p.velocity.y, born.velocity.y - 300.0f * 12 * kFrame, 1.0f);
            EXPECT_LT(p.color[3], born.color[3]);
            EXPECT_LT(p.size, born.size);
        }
    }
}

TEST(ParticleEmitter, RadialParticlesCircleInwardAndEndlessEffectsNeverFinish) {
    resource_test::World world;
    auto emitter = ParticleEmitter::create("spiral.plist");
    // Ten seconds, or ten lifetimes of 1 s, so the count has long since settled.
    runFrames(world.engine, 600);
    EXPECT_FALSE(emitter->finished());
    // Default rate: 12 particles over a 1 s life keeps about 12 alive, never more than the cap.
    EXPECT_LE(emitter->particles().size(), 12u);
    EXPECT_GE(emitter->particles().size(), 10u);
    for (const auto& p : emitter->particles()) {
        // Positions are relative to the emitter's centre, so this is the radius. It shrinks from
        // 100 towards about 10, and the bounds leave a little room on both sides.
        const float distance = std::sqrt(p.position.x * p.position.x + p.position.y * p.position.y);
        EXPECT_GE(distance, 9.0f);
        EXPECT_LE(distance, 100.5f);
        EXPECT_FLOAT_EQ(p.size, 10.0f);  // finish size -1 keeps the start size
    }
}

TEST(ParticleEmitter, BadFileLogsOneErrorAndEmitsNothing) {
    for (const char* file : {"garbage.plist", "missing.plist", "truncated_binary.plist"}) {
        SCOPED_TRACE(file);
        // A new world for each file starts with an empty error list, so the count of 1 belongs to
        // this file alone.
        resource_test::World world;
        auto emitter = ParticleEmitter::create(file);
        runFrames(world.engine, 30);
        EXPECT_TRUE(emitter->particles().empty());
        // An effect that could not load counts as finished, so code waiting for its end is not
        // kept waiting.
        EXPECT_TRUE(emitter->finished());
        ASSERT_EQ(world.host.errors().size(), 1u);
        EXPECT_NE(world.host.errors()[0].find(file), std::string::npos);
    }
}

TEST(ParticleEmitter, AFileThatFailsIsReportedOnceHoweverManyEmittersLoadIt) {
    resource_test::World world;
    auto first = ParticleEmitter::create("missing.plist");
    auto second = ParticleEmitter::create("missing.plist");
    auto other = ParticleEmitter::create("garbage.plist");
    // Three failed emitters but two files, so two errors, in the order in which the files first
    // failed.
    ASSERT_EQ(world.host.errors().size(), 2u);
    EXPECT_NE(world.host.errors()[0].find("missing.plist"), std::string::npos);
    EXPECT_NE(world.host.errors()[1].find("garbage.plist"), std::string::npos);
}

TEST(ParticleEmitter, StopsBeingSimulatedWhenDestroyed) {
    resource_test::World world;
    auto emitter = ParticleEmitter::create("spiral.plist");
    runFrames(world.engine, 3);
    // Destroyed between frames with particles still alive, so the engine has to forget it through
    // its destructor and not through its finishing.
    emitter.reset();
    runFrames(world.engine, 3);  // would touch freed memory if the emitter stayed registered
    SUCCEED();
}

}  // namespace
