/*
 * Checks text measuring and the labels built on it, with real font files served by a fake host.
 * measureText takes a font file, a size and a text and fills in a size or a reason for failing; it
 * is given no engine, so each test that measures first builds a World for it to read from. Several
 * tests patch the bytes of a good font in memory and store the result under a new name, to reach
 * the checks made on a font when it loads. The label tests then cover remeasuring, the text
 * version and how often a missing font is reported.
 */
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
    // 2025 * 40 / 2048 is 39.55 and comes out as 40. The height works the same way: 1901 + 483 =
    // 2384 units give 46.56 and come out as 47.
    EXPECT_FLOAT_EQ(one.width, 40.0f);
    // The exact width is 118.65. Rounding each letter to 40 first would give 120 and miss the
    // tolerance, so only the whole line may be rounded.
    EXPECT_NEAR(three.width, 3 * 2025 * 40.0f / 2048, 1.0f);
    EXPECT_NEAR(big.width, 2 * one.width, 1.0f);
}

TEST(Fonts, SeveralLinesStackAndTakeTheWidestLine) {
    resource_test::World world;
    engine::Size single{}, two{};
    std::string error;
    ASSERT_TRUE(engine::measureText("DejaVuSans.ttf", 20.0f, "Pizza time", single, error));
    ASSERT_TRUE(engine::measureText("DejaVuSans.ttf", 20.0f, "Pizza\nPizza time", two, error));
    // The longer line is the second one, so a measure that looked only at the first line would
    // fail here.
    EXPECT_FLOAT_EQ(two.width, single.width);
    EXPECT_FLOAT_EQ(two.height, 2 * single.height);
}

// Reads a number of up to four bytes, highest byte first, as font files store them: the bytes 1
// and 6 give 262. There is no bounds check, so at + bytes must lie within the buffer.
std::uint32_t bigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + i];
    return v;
}

// Overwrites four bytes in place, highest first; the buffer must already reach at + 4.
void putBigEndian32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// Calls `change(font, record)` for each encoding record of the font's character map.
template <class Change>
std::vector<std::uint8_t> withEachCharacterMap(std::vector<std::uint8_t> font, Change change) {
    // The table count sits at byte 4 and the 16-byte table records start at byte 12, so the third
    // record is at 44. Each holds a four-letter tag and, 8 bytes in, the table's offset from the
    // start of the file.
    const std::size_t tables = bigEndian(font, 4, 2);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + i * 16;
        if (std::string(font.begin() + record, font.begin() + record + 4) != "cmap") continue;
        const std::size_t cmap = bigEndian(font, record + 8, 4);
        // Encoding records are 8 bytes each and follow a 4-byte header. Places are kept as offsets
        // and not as iterators, so `change` may grow the font in the middle of the loop.
        for (std::size_t k = 0; k < bigEndian(font, cmap + 2, 2); ++k) change(font, cmap, cmap + 4 + k * 8);
    }
    return font;
}

TEST(Fonts, BrokenFontsFailWithAReason) {
    resource_test::World world;
    std::vector<std::uint8_t> dejavu;
    std::string error;
    ASSERT_TRUE(world.host.read("DejaVuSans.ttf", dejavu, error));
    auto& files = world.host.files;
    files["truncated.ttf"].assign(dejavu.begin(), dejavu.begin() + 4000);
    files["empty.ttf"] = {};
    files["map past the end.ttf"] = withEachCharacterMap(
        dejavu, [](auto& font, std::size_t, std::size_t record) { putBigEndian32(font, record + 4, 0x7FFFFFF0); });
    // A format-12 map whose group count runs past the file would send the glyph search out of bounds.
    files["too many groups.ttf"] = withEachCharacterMap(dejavu, [](auto& font, std::size_t cmap, std::size_t record) {
        // The offset in an encoding record counts from the start of the character map table, not
        // of the file.
        const std::size_t map = cmap + bigEndian(font, record + 4, 4);
        // Format 12 keeps its group count 12 bytes in. With 12 bytes to a group, 0x00FFFFFF groups
        // would need about 200 MB. Maps in other formats are left as they are.
        if (bigEndian(font, map, 2) == 12) putBigEndian32(font, map + 12, 0x00FFFFFF);
    });
    for (const char* file :
         {"missing.ttf", "garbage.ttf", "truncated.ttf", "empty.ttf", "map past the end.ttf", "too many groups.ttf"}) {
        engine::Size size{};
        // Cleared for each file, so that a reason left by the previous one cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(engine::measureText(file, 20.0f, "Play", size, error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

// The chosen character map in each format the font check reads: the font loads and leaves no error.
TEST(Fonts, EachCharacterMapFormatLoadsWithoutAnError) {
    resource_test::World world;
    std::vector<std::uint8_t> dejavu;
    std::string error;
    ASSERT_TRUE(world.host.read("DejaVuSans.ttf", dejavu, error));
    // Appends `map` to the font and points every encoding record at it.
    const auto pointedAt = [&dejavu](std::vector<std::uint8_t> map) {
        return withEachCharacterMap(dejavu, [&map, &dejavu](auto& font, std::size_t cmap, std::size_t record) {
            // Several records share one appended map. The size still equals the original only at
            // the first record, so the map is added once.
            if (font.size() == dejavu.size()) font.insert(font.end(), map.begin(), map.end());
            // The map starts where the original font ended; subtracting `cmap` makes that place
            // relative to the table, as the record requires.
            putBigEndian32(font, record + 4, static_cast<std::uint32_t>(dejavu.size() - cmap));
        });
    };
    std::vector<std::uint8_t> byteMap = {0, 0, 1, 6, 0, 0};  // format 0: 256 one-byte glyph ids
    // The header's length bytes 1, 6 mean 262: 6 header bytes and these 256. Only 'P' gets a real
    // glyph; the rest get 0, the missing glyph.
    for (int code = 0; code < 256; ++code) byteMap.push_back(code == 'P' ? 51 : 0);
    // Length 16, first code 'P', 3 entries: 'P', 'Q' and 'R' map to glyphs 51, 79 and 68. The 10
    // header bytes and three 2-byte ids make up the 16.
    const std::vector<std::uint8_t> rangeMap = {0, 6, 0, 16, 0, 0, 0, 'P', 0, 3, 0, 51, 0, 79, 0, 68};  // format 6
    auto& files = world.host.files;
    files["format 12.ttf"] = dejavu;  // DejaVu's full-Unicode map is the one chosen
    files["format 0.ttf"] = pointedAt(byteMap);
    files["format 6.ttf"] = pointedAt(rangeMap);
    for (const char* file : {"format 12.ttf", "format 0.ttf", "format 6.ttf"}) {
        engine::Size size{};
        error.clear();
        EXPECT_TRUE(engine::measureText(file, 20.0f, "P", size, error)) << file << ": " << error;
        EXPECT_EQ(error, "") << file;
        EXPECT_GT(size.width, 0.0f) << file;
    }
}

TEST(Fonts, ANewEngineReadsTheFontFromItsOwnAssets) {
    std::vector<std::uint8_t> dejavu;
    {
        resource_test::World first;
        engine::Size size{};
        std::string error;
        ASSERT_TRUE(engine::measureText("DejaVuSans.ttf", 20.0f, "Play", size, error)) << error;
        // Copies the good bytes out before the first world ends with this block.
        first.host.read("DejaVuSans.ttf", dejavu, error);
    }
    resource_test::World second;
    // Same file name, but only the first 4000 bytes. A parsed font kept under its name from the
    // first world would still measure the text.
    second.host.files["DejaVuSans.ttf"].assign(dejavu.begin(), dejavu.begin() + 4000);
    engine::Size size{};
    std::string error;
    EXPECT_FALSE(engine::measureText("DejaVuSans.ttf", 20.0f, "Play", size, error))
        << "a font parsed for an earlier engine hid the broken one";
}

TEST(Label, IsMeasuredFromTheFontAndRemeasuredWhenTheTextChanges) {
    resource_test::World world;
    auto label = Label::create("Go", "Verdana", 30.0f);
    EXPECT_EQ(label->fontFile(), "DejaVuSans.ttf");
    const engine::Size shortText = label->contentSize();
    EXPECT_GT(shortText.width, 0.0f);
    EXPECT_GT(shortText.height, 0.0f);
    // The version tells when the text has changed: it goes up by one for a new text and stays put
    // when the same text is set again.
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
    // A second measuring attempt with the same missing font; it must not log a second error.
    label->setText("Play again");
    EXPECT_EQ(label->fontFile(), "");
    EXPECT_FLOAT_EQ(label->contentSize().width, 0.0f);
    EXPECT_FLOAT_EQ(label->contentSize().height, 0.0f);
    ASSERT_EQ(world.host.errors().size(), 1u);
    EXPECT_NE(world.host.errors()[0].find("Missing.ttf"), std::string::npos);
}

TEST(Label, AMissingFontIsReportedOnceHoweverManyLabelsUseIt) {
    resource_test::World world;
    auto first = Label::create("Play", "Missing.ttf", 30.0f);
    // A different text and size from the first label: the report is tied to the font file, not to
    // the label's settings.
    auto second = Label::create("More", "Missing.ttf", 20.0f);
    EXPECT_EQ(world.host.errors().size(), 1u);
}

TEST(Label, EachLabelHasItsOwnId) {
    resource_test::World world;
    auto a = Label::create("a", "Verdana", 12.0f);
    auto b = Label::create("a", "Verdana", 12.0f);
    EXPECT_NE(a->labelId(), b->labelId());
}

}  // namespace
