// stb_truetype is compiled privately into this test so it cannot clash with the engine's copy.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <string>

#include "asset_files.h"

namespace {

// "Verdana" is drawn with the shipped DejaVu Sans; every character the screens write must have a glyph.
TEST(Font, VerdanaStandInLoadsAndHasEveryGlyphTheScreensWrite) {
    const auto bytes = asset_files::read("DejaVuSans.ttf");
    ASSERT_FALSE(bytes.empty()) << "assets/DejaVuSans.ttf is missing";
    stbtt_fontinfo font;
    ASSERT_TRUE(stbtt_InitFont(&font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
        << "assets/DejaVuSans.ttf is not a TrueType font";
    for (const char c : std::string("Loading.0123456789")) {
        EXPECT_NE(stbtt_FindGlyphIndex(&font, c), 0) << "no glyph for '" << c << "'";
    }
    EXPECT_FALSE(asset_files::read("DejaVuSans-LICENSE.txt").empty()) << "the font ships without its licence";
}

}  // namespace
