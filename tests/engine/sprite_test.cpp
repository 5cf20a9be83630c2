/*
 * Checks how sprites take their size from a PNG, what changes and what stays when the image is
 * swapped, how a missing file is replaced and reported, and how a progress bar clamps its
 * percentage. A test builds its own resource_test::World before it creates a sprite or bar, and
 * load errors are read back from that world's host.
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

TEST(Sprite, ImageSwapKeepsContentSizeAndTextureRect) {
    resource_test::World world;
    auto sprite = Sprite::create("wide_6x4.png");
    sprite->setImage("tall_3x5.png");
    EXPECT_EQ(sprite->imageName(), "tall_3x5.png");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->width, 3);
    EXPECT_EQ(sprite->texture()->height, 5);
    // The first image fixes the size: with a 3x5 texture now in place, the sprite still reports
    // 6x4.
    EXPECT_FLOAT_EQ(sprite->contentSize().width, 6.0f);
    EXPECT_FLOAT_EQ(sprite->contentSize().height, 4.0f);
    EXPECT_FLOAT_EQ(sprite->textureRect().width, 6.0f);
    EXPECT_FLOAT_EQ(sprite->textureRect().height, 4.0f);
}

TEST(Sprite, MissingImageShowsThePlaceholderAndReportsTheFileOnce) {
    resource_test::World world;
    auto first = Sprite::create("No Such (1).png");
    auto second = Sprite::create("No Such (1).png");
    // Both sprites ask for the same missing file, yet one error is expected, so the second request
    // must reuse the first result. The pointer comparison below confirms that they share one
    // placeholder.
    ASSERT_EQ(world.host.errors().size(), 1u);
    EXPECT_NE(world.host.errors()[0].find("No Such (1).png"), std::string::npos);
    ASSERT_NE(first->texture(), nullptr);
    EXPECT_TRUE(first->texture()->placeholder);
    EXPECT_EQ(first->texture(), second->texture());
    EXPECT_FLOAT_EQ(first->contentSize().width, static_cast<float>(first->texture()->width));
}

TEST(ProgressBar, TakesTheImageSizeAndClampsThePercentage) {
    resource_test::World world;
    auto bar = ProgressBar::create("wide_6x4.png");
    EXPECT_FLOAT_EQ(bar->contentSize().width, 6.0f);
    EXPECT_FLOAT_EQ(bar->percentage(), 0.0f);
    // NaN fails both range comparisons, so a clamp made of plain less-than and greater-than tests
    // would let it through; it has to come out as 0.
    const struct {
        float set;
        float expected;
    } cases[] = {{37.0f, 37.0f}, {-5.0f, 0.0f}, {150.0f, 100.0f}, {100.0f, 100.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        bar->setPercentage(c.set);
        EXPECT_FLOAT_EQ(bar->percentage(), c.expected) << "set " << c.set;
    }
}

}  // namespace
