#include <engine/fonts.h>
#include <engine/label.h>
#include <gtest/gtest.h>

#include "resource_fake_host.h"

namespace {

using engine::Label;

TEST(Fonts, VerdanaMapsToTheShippedFontAndOtherNamesPassThrough) {
    EXPECT_EQ(engine::fontFileFor("Verdana"), "DejaVuSans.ttf");
    EXPECT_EQ(engine::fontFileFor("Other.ttf"), "Other.ttf");
}

TEST(Fonts, MeasuresWithTheRealFontMetrics) {
    resource_test::World world;
    engine::Size one{}, three{}, big{};
    std::string error;
    ASSERT_TRUE(engine::measureText("DejaVuSans.ttf", 40.0f, "W", one, error)) << error;
    ASSERT_TRUE(engine::measureText("DejaVuSans.ttf", 40.0f, "WWW", three, error));
    ASSERT_TRUE(engine::measureText("DejaVuSans.ttf", 80.0f, "W", big, error));
    // DejaVu Sans: ascent 1901, descent -483 on a 2048-unit em; "W" advances 2025 units.
    EXPECT_FLOAT_EQ(one.height, 47.0f);
    EXPECT_FLOAT_EQ(one.width, 40.0f);
    EXPECT_NEAR(three.width, 3 * 2025 * 40.0f / 2048, 1.0f);
    EXPECT_NEAR(big.width, 2 * one.width, 1.0f);
}

TEST(Fonts, SeveralLinesStackAndTakeTheWidestLine) {
    resource_test::World world;
    engine::Size single{}, two{};
    std::string error;
    ASSERT_TRUE(engine::measureText("DejaVuSans.ttf", 20.0f, "Pizza time", single, error));
    ASSERT_TRUE(engine::measureText("DejaVuSans.ttf", 20.0f, "Pizza\nPizza time", two, error));
    EXPECT_FLOAT_EQ(two.width, single.width);
    EXPECT_FLOAT_EQ(two.height, 2 * single.height);
}

TEST(Fonts, BrokenFontsFailWithAReason) {
    resource_test::World world;
    std::vector<std::uint8_t> dejavu;
    std::string error;
    ASSERT_TRUE(world.host.read("DejaVuSans.ttf", dejavu, error));
    world.host.files["truncated.ttf"].assign(dejavu.begin(), dejavu.begin() + 4000);
    world.host.files["empty.ttf"] = {};
    for (const char* file : {"missing.ttf", "garbage.ttf", "truncated.ttf", "empty.ttf"}) {
        engine::Size size{};
        error.clear();
        EXPECT_FALSE(engine::measureText(file, 20.0f, "Play", size, error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

TEST(Label, IsMeasuredFromTheFontAndRemeasuredWhenTheTextChanges) {
    resource_test::World world;
    auto label = Label::create("Go", "Verdana", 30.0f);
    EXPECT_EQ(label->fontFile(), "DejaVuSans.ttf");
    const engine::Size shortText = label->contentSize();
    EXPECT_GT(shortText.width, 0.0f);
    EXPECT_GT(shortText.height, 0.0f);
    const std::uint32_t version = label->textVersion();

    label->setText("Go go go");
    EXPECT_GT(label->contentSize().width, shortText.width);
    EXPECT_FLOAT_EQ(label->contentSize().height, shortText.height);
    EXPECT_EQ(label->textVersion(), version + 1);

    label->setText("Go go go");
    EXPECT_EQ(label->textVersion(), version + 1);
    EXPECT_TRUE(world.host.errors().empty());
}

TEST(Label, MissingFontLogsOneErrorAndLeavesAZeroSizeLabel) {
    resource_test::World world;
    auto label = Label::create("Play", "Missing.ttf", 30.0f);
    label->setText("Play again");
    EXPECT_EQ(label->fontFile(), "");
    EXPECT_FLOAT_EQ(label->contentSize().width, 0.0f);
    EXPECT_FLOAT_EQ(label->contentSize().height, 0.0f);
    ASSERT_EQ(world.host.errors().size(), 1u);
    EXPECT_NE(world.host.errors()[0].find("Missing.ttf"), std::string::npos);
}

TEST(Label, EachLabelHasItsOwnId) {
    resource_test::World world;
    auto a = Label::create("a", "Verdana", 12.0f);
    auto b = Label::create("a", "Verdana", 12.0f);
    EXPECT_NE(a->labelId(), b->labelId());
}

}  // namespace
