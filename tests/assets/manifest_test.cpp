#include <engine/texture_cache.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// A host on a dense screen swaps the whole set for the @2x one, so every image needs its twin there, drawn
// from the same source at exactly twice the size, and nothing there may lack a 1x original.
TEST(Manifest, EveryImageHasItsTwiceSizeTwin) {
    const std::string dense = std::string(asset_files::kDenseFolder) + "/";
    for (const auto& name : asset_files::shippedWithExtension(".png")) {
        const auto size = asset_files::pngSize(name);
        const auto twin = asset_files::pngSize(dense + name);
        ASSERT_TRUE(size) << name;
        ASSERT_TRUE(twin) << "assets/" << dense << name << " is missing";
        EXPECT_EQ(twin->width, 2 * size->width) << dense << name;
        EXPECT_EQ(twin->height, 2 * size->height) << dense << name;
        // The twins are palette PNGs, a colour type the 1x set never uses.
        engine::Texture texture;
        std::string error;
        EXPECT_TRUE(engine::decodePng(asset_files::read(dense + name), texture, error))
            << dense << name << ": " << error;
    }
    for (const auto& entry : std::filesystem::directory_iterator(asset_files::path(asset_files::kDenseFolder))) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(asset_files::exists(name)) << "assets/" << dense << name << " has no 1x original";
    }
}

}  // namespace
