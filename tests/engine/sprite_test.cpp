/*
 * Checks how sprites and progress bars take their size from a picture, and how the texture cache
 * behind them loads, shares and replaces pictures. Each test builds its own world, a fake host
 * that serves fixture files plus an engine, so cached textures and reported errors start empty.
 * Sizes on the canvas are kept apart from texels throughout: the content size is in canvas units,
 * the texture rectangle in texels. Loading problems are observed through the host's list of
 * errors, where the count matters as much as the text.
 */
#include <engine/progress_bar.h>
#include <engine/sprite.h>
#include <engine/texture_cache.h>
#include <gtest/gtest.h>

#include <cmath>

#include "resource_fake_host.h"

namespace {

using engine::ProgressBar;
using engine::Sprite;

TEST(Sprite, TakesContentSizeAndTextureRectFromThePng) {
    resource_test::World world;
    auto sprite = Sprite::create("wide_6x4.png");
    EXPECT_EQ(sprite->imageName(), "wide_6x4.png");
    EXPECT_FLOAT_EQ(sprite->contentSize().width, 6.0f);
    EXPECT_FLOAT_EQ(sprite->contentSize().height, 4.0f);
    const engine::Rect rect = sprite->textureRect();
    EXPECT_FLOAT_EQ(rect.x, 0.0f);
    EXPECT_FLOAT_EQ(rect.y, 0.0f);
    EXPECT_FLOAT_EQ(rect.width, 6.0f);
    EXPECT_FLOAT_EQ(rect.height, 4.0f);
    EXPECT_TRUE(world.host.errors().empty());
}

// Only the texture changes. The 6 x 4 size and rectangle of the first picture stay, even though
// the new one is 3 x 5, so a swap does not disturb layout.
TEST(Sprite, ImageSwapKeepsContentSizeAndTextureRect) {
    resource_test::World world;
    auto sprite = Sprite::create("wide_6x4.png");
    sprite->setImage("tall_3x5.png");
    EXPECT_EQ(sprite->imageName(), "tall_3x5.png");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->width, 3);
    EXPECT_EQ(sprite->texture()->height, 5);
    EXPECT_FLOAT_EQ(sprite->contentSize().width, 6.0f);
    EXPECT_FLOAT_EQ(sprite->contentSize().height, 4.0f);
    EXPECT_FLOAT_EQ(sprite->textureRect().width, 6.0f);
    EXPECT_FLOAT_EQ(sprite->textureRect().height, 4.0f);
}

// The second request for the same missing name gets the same placeholder texture, by pointer, and
// adds no second error. The sprite takes its size from the placeholder.
TEST(Sprite, MissingImageShowsThePlaceholderAndReportsTheFileOnce) {
    resource_test::World world;
    auto first = Sprite::create("No Such (1).png");
    auto second = Sprite::create("No Such (1).png");
    ASSERT_EQ(world.host.errors().size(), 1u);
    EXPECT_NE(world.host.errors()[0].find("No Such (1).png"), std::string::npos);
    ASSERT_NE(first->texture(), nullptr);
    EXPECT_TRUE(first->texture()->placeholder);
    EXPECT_EQ(first->texture(), second->texture());
    EXPECT_FLOAT_EQ(first->contentSize().width, static_cast<float>(first->texture()->width));
}

TEST(TextureCache, DecodesAheadOnePictureAFrameAndLeavesTheErrorsToTheScreens) {
    resource_test::World world;
    engine::TextureCache& cache = world.engine.textures();
    // Queued while decoding ahead is still off: the first frame leaves the cache empty, but the
    // list is kept and is worked through once it is switched on.
    cache.decodeAhead({"wide_6x4.png", "No Such (1).png", "tall_3x5.png"});
    world.engine.frame(1.0 / 60.0);
    EXPECT_EQ(cache.count(), 0u) << "only hosts that draw decode ahead";
    world.engine.setDecodeAhead(true);
    world.engine.frame(1.0 / 60.0);
    EXPECT_TRUE(cache.contains("wide_6x4.png"));
    EXPECT_EQ(cache.count(), 1u);
    // Two more frames are enough to get past the missing file and reach the third picture: a
    // failure must not block the queue.
    world.engine.frame(1.0 / 60.0);
    world.engine.frame(1.0 / 60.0);
    EXPECT_TRUE(cache.contains("tall_3x5.png"));
    // The failed name is left out of the cache. Were a placeholder stored here, the later request
    // would find it and the error would never be reported.
    EXPECT_FALSE(cache.contains("No Such (1).png"));
    EXPECT_TRUE(world.host.errors().empty()) << "the missing file is reported when a screen asks for it";
    EXPECT_TRUE(Sprite::create("No Such (1).png")->texture()->placeholder);
    EXPECT_EQ(world.host.errors().size(), 1u);
    const engine::Texture* wide = cache.get("wide_6x4.png");
    EXPECT_EQ(wide->width, 6);
    EXPECT_TRUE(wide->opaque);
}

TEST(ProgressBar, TakesTheImageSizeAndClampsThePercentage) {
    resource_test::World world;
    auto bar = ProgressBar::create("wide_6x4.png");
    EXPECT_FLOAT_EQ(bar->contentSize().width, 6.0f);
    EXPECT_FLOAT_EQ(bar->percentage(), 0.0f);
    // Values outside 0 to 100 are pulled to the nearer end. NaN compares false with everything, so
    // a plain pair of comparisons could let it through; it has to end as 0.
    const struct {
        float set;
        float expected;
    } cases[] = {{37.0f, 37.0f}, {-5.0f, 0.0f}, {150.0f, 100.0f}, {100.0f, 100.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        bar->setPercentage(c.set);
        EXPECT_FLOAT_EQ(bar->percentage(), c.expected) << "set " << c.set;
    }
}

// On a dense screen a picture comes from the @2x set with twice the texels, and keeps its size on the
// canvas, so layout and touch boxes do not move; a missing or broken dense picture falls back.
TEST(Sprite, DenseSetGivesTwiceTheTexelsAtTheSameCanvasSize) {
    // The texels per unit are those of the picture finally used, not of the screen: at density 2
    // the dot has no twin and stays at 1. The last column says whether a twin exists but cannot be
    // decoded.
    const struct {
        float density;
        const char* file;
        float texelsPerUnit;
        engine::Size size;
        bool reportsError;
    } cases[] = {
        {1.0f, "wide_6x4.png", 1.0f, {6, 4}, false},  // the plain set, though a dense twin exists
        {2.0f, "wide_6x4.png", 2.0f, {6, 4}, false},  // the dense twin
        {2.0f, "dot_8x8.png", 1.0f, {8, 8}, false},   // no twin: the plain picture
        {2.0f, "tall_3x5.png", 1.0f, {3, 5}, true},   // a broken twin: reported, the plain picture
    };
    for (const auto& c : cases) {
        for (bool decodedAhead : {false, true}) {
            // A new world for every combination, since a texture cached by one pass would hide the
            // loading, and the error, of the next.
            resource_test::World world;
            // Set before anything is loaded, because it decides which set the pictures come from.
            world.engine.textures().setDensity(c.density);
            // Decoded ahead, the same set is picked and a broken twin is still reported when a screen asks.
            if (decodedAhead) {
                world.engine.setDecodeAhead(true);
                world.engine.textures().decodeAhead({c.file});
                world.engine.frame(1.0 / 60.0);
                // With a broken twin nothing is cached ahead, not even the plain picture, so the
                // sprite's own request below still meets the fault and reports it.
                EXPECT_EQ(world.engine.textures().contains(c.file), !c.reportsError);
            }
            auto sprite = Sprite::create(c.file);
            auto bar = ProgressBar::create(c.file);
            SCOPED_TRACE(std::string(c.file) + " at density " + std::to_string(c.density) +
                         (decodedAhead ? ", decoded ahead" : ""));
            EXPECT_FLOAT_EQ(sprite->texture()->density, c.texelsPerUnit);
            // For the dense twin of the 6 x 4 picture this is 6 * 2 = 12 texels, while the content
            // size below stays 6.
            EXPECT_FLOAT_EQ(sprite->texture()->width, c.size.width * c.texelsPerUnit);
            EXPECT_FLOAT_EQ(sprite->contentSize().width, c.size.width);
            EXPECT_FLOAT_EQ(sprite->contentSize().height, c.size.height);
            // The rectangle selects part of the texture, so it grows with the texels: 12 wide for
            // the dense twin.
            EXPECT_FLOAT_EQ(sprite->textureRect().width, c.size.width * c.texelsPerUnit);
            EXPECT_FLOAT_EQ(bar->contentSize().width, c.size.width);
            // The sprite and the bar both ask for the file, yet a broken twin is reported once.
            // The ASSERT also guards the index below.
            ASSERT_EQ(world.host.errors().size(), c.reportsError ? 1u : 0u);
            if (c.reportsError) {
                // The error has to name the dense file, as the plain picture of the same name is
                // sound.
                EXPECT_NE(world.host.errors()[0].find("@2x/tall_3x5.png"), std::string::npos);
            }
        }
    }
}

}  // namespace
