/*
 * Checks the asset folder against its manifest in both directions, so a stray file fails as surely
 * as a listed one that is absent. A last test decodes the shipped PNGs. The tests share no state
 * and can run in any order.
 */
#include <engine/texture_cache.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "asset_files.h"

namespace {

TEST(Manifest, NothingStrayShips) {
    const auto listed = asset_files::manifest();
    const std::set<std::string> names(listed.begin(), listed.end());
    for (const auto& name : asset_files::shipped()) {
        EXPECT_TRUE(names.count(name)) << "assets/" << name << " is not in assets/MANIFEST.txt";
    }
}

TEST(Manifest, EveryNamedFileShips) {
    const auto listed = asset_files::manifest();
    // An empty list would skip the loop below and let the test pass without comparing anything.
    ASSERT_FALSE(listed.empty()) << "assets/MANIFEST.txt is missing or empty";
    for (const auto& name : listed) {
        EXPECT_TRUE(asset_files::exists(name)) << "assets/" << name << " is listed in the manifest but missing";
    }
}

TEST(Manifest, EveryImageDecodes) {
    const auto images = asset_files::shippedWithExtension(".png");
    ASSERT_FALSE(images.empty());
    for (const auto& name : images) {
        engine::Texture texture;
        std::string error;
        // EXPECT keeps the loop going, so one bad image does not hide others.
        EXPECT_TRUE(engine::decodePng(asset_files::read(name), texture, error)) << name << ": " << error;
        EXPECT_GT(texture.width, 0) << name;
        EXPECT_GT(texture.height, 0) << name;
    }
}

}  // namespace
