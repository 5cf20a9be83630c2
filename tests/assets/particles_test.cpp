/*
 * Parses particle effects from the asset folder and checks the values that decide whether they
 * show and when they stop. One test walks the shipped .plist files and follows each to its
 * texture; the other uses a fixed table that says which effects are endless. Both go through the
 * same parse helper, which leaves its reason for failure in the caller's error string.
 */
#include <engine/particles.h>
#include <engine/texture_cache.h>
#include <gtest/gtest.h>

#include <string>

#include "asset_files.h"

namespace {

bool parse(const std::string& name, engine::ParticleConfig& config, std::string& error) {
    return engine::parseParticleConfig(asset_files::read(name), config, error);
}

TEST(Particles, EveryEffectParsesAndItsTextureShips) {
    const auto effects = asset_files::shippedWithExtension(".plist");
    ASSERT_FALSE(effects.empty());
    for (const auto& name : effects) {
        engine::ParticleConfig config;
        std::string error;
        // ASSERT ends the whole test at the first effect that fails to parse, since its config
        // fields could not be relied on below.
        ASSERT_TRUE(parse(name, config, error)) << name << ": " << error;
        EXPECT_GT(config.maxParticles, 0) << name;
        EXPECT_GT(config.emissionRate, 0.0f) << name;
        engine::Texture texture;
        EXPECT_TRUE(engine::decodePng(asset_files::read(config.textureFileName), texture, error))
            << name << " names texture \"" << config.textureFileName << "\": " << error;
    }
}

// Bursts are added per tap and never removed, so they must stop by themselves; the oven fire burns
// until the oven is switched off.
TEST(Particles, BurstsEndByThemselvesAndTheOvenFireBurnsOn) {
    struct Row {
        const char* file;
        bool endless;
    };
    const Row rows[] = {
        {"tool_particle_11.plist", false}, {"tool_particle_111.plist", false}, {"sparkles (1).plist", false},
        {"slow_star.plist", false},        {"star123.plist", false},           {"pizz_oven_parti_new.plist", true},
    };
    constexpr float kLongestBurstSeconds = 5.0f;
    for (const auto& row : rows) {
        engine::ParticleConfig config;
        std::string error;
        ASSERT_TRUE(parse(row.file, config, error)) << row.file << ": " << error;
        if (row.endless) {
            EXPECT_EQ(config.duration, -1.0f) << row.file;
            continue;
        }
        EXPECT_GT(config.duration, 0.0f) << row.file;
        // A particle born just as emission stops can still live for the lifespan plus its
        // variance, so 1 s of emission with a lifespan of 2 ± 0.5 s counts as 3.5 s.
        EXPECT_LE(config.duration + config.lifespan + config.lifespanVariance, kLongestBurstSeconds) << row.file;
    }
}

}  // namespace
