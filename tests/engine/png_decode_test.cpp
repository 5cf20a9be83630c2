// Picture files that are not quite PNGs: each is refused with a reason, never decoded past its bytes.
#include <engine/texture_cache.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> chunk(const char* type, std::vector<std::uint8_t> data) {
    const auto length = static_cast<std::uint32_t>(data.size());
    std::vector<std::uint8_t> out = {std::uint8_t(length >> 24), std::uint8_t(length >> 16), std::uint8_t(length >> 8),
                                     std::uint8_t(length)};
    // Byte by byte: GCC 12 at -O3 takes the range insert from a string literal for an overread.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(type[i]));
    out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), 4, 0);  // the CRC, which the decoder does not check
    return out;
}

std::vector<std::uint8_t> pngOf(const std::vector<std::vector<std::uint8_t>>& chunks) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const auto& part : chunks) png.insert(png.end(), part.begin(), part.end());
    return png;
}

std::vector<std::uint8_t> header(std::uint8_t size) {
    return chunk("IHDR", {0, 0, 0, size, 0, 0, 0, size, 8, 6, 0, 0, 0});
}

std::vector<std::uint8_t> header(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colour,
                                 bool interlaced = false) {
    std::vector<std::uint8_t> data;
    for (std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) data.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    data.insert(data.end(), {depth, colour, 0, 0, static_cast<std::uint8_t>(interlaced ? 1 : 0)});
    return chunk("IHDR", data);
}

// `raw` as a zlib stream of stored (uncompressed) blocks, so a test can say exactly what inflates.
std::vector<std::uint8_t> stored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        out.insert(out.end(), {std::uint8_t(last ? 1 : 0), std::uint8_t(n), std::uint8_t(n >> 8),
                               std::uint8_t(~n & 0xFF), std::uint8_t((~n >> 8) & 0xFF)});
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    out.insert(out.end(), 4, 0);  // the Adler-32 sum, which the decoder does not check
    return out;
}

std::vector<std::uint8_t> pngOf(std::vector<std::uint8_t> ihdr, const std::vector<std::uint8_t>& raw,
                                std::vector<std::vector<std::uint8_t>> tables = {}) {
    tables.insert(tables.begin(), std::move(ihdr));
    tables.push_back(chunk("IDAT", stored(raw)));
    tables.push_back(chunk("IEND", {}));
    return pngOf(tables);
}

// Each was found by the fuzzer: undefined behaviour, or gigabytes asked for by a small file.
TEST(DecodePng, BrokenChunksAreRefusedBeforeTheDecoderTrustsThem) {
    std::vector<std::uint8_t> claimsTooMuch = chunk("IDAT", {1, 2, 3});
    claimsTooMuch[0] = 0x45;  // 1.1 GB of image data in a file of a few bytes
    const struct {
        const char* what;
        std::vector<std::uint8_t> png;
        const char* error;
    } cases[] = {
        {"empty first image data", pngOf({header(1), chunk("IDAT", {}), chunk("IEND", {})}), "empty image data chunk"},
        {"chunk longer than the file", pngOf({header(1), claimsTooMuch, chunk("IEND", {})}),
         "a chunk runs past the end of the file"},
    };
    for (const auto& c : cases) {
        engine::Texture texture;
        std::string error;
        EXPECT_FALSE(engine::decodePng(c.png, texture, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

// What a small file declares bounds what it may cost: its size before anything inflates, then the
// inflating itself stops at the declared size.
TEST(DecodePng, PicturesThatWouldCostMoreThanTheyDeclareAreRefused) {
    std::vector<std::uint8_t> onePixel = {0, 255, 0, 0, 255};
    std::vector<std::uint8_t> bomb = onePixel;
    bomb.resize(100000);
    const struct {
        const char* what;
        std::vector<std::uint8_t> png;
        const char* error;  // part of the reason
    } cases[] = {
        {"16-bit RGBA at the largest side", pngOf({header(4096, 4096, 16, 6), chunk("IDAT", {1}), chunk("IEND", {})}),
         "is larger than a picture of the game may be"},
        {"one pixel whose data inflates to 100 KB", pngOf(header(1, 1, 8, 6), bomb), "does not inflate to the 1 x 1"},
        {"one pixel with too little data", pngOf(header(1, 1, 8, 6), {0, 255}), "does not inflate"},
        {"two palettes", pngOf(header(1, 1, 8, 3), {0, 0}, {chunk("PLTE", {1, 2, 3}), chunk("PLTE", {1, 2, 3})}),
         "more than one PLTE"},
    };
    for (const auto& c : cases) {
        engine::Texture texture;
        std::string error;
        EXPECT_FALSE(engine::decodePng(c.png, texture, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    engine::Texture texture;
    std::string error;
    ASSERT_TRUE(engine::decodePng(pngOf(header(1, 1, 8, 6), onePixel), texture, error)) << error;
    EXPECT_EQ(texture.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255}));
}

// A small file of one colour can declare any size: each kind of picture has its largest, read from the
// header before a byte is inflated. The game's own largest pass (the dense set's backgrounds).
TEST(DecodePng, EachKindOfPictureHasItsLargestSize) {
    const struct {
        engine::PictureKind kind;
        std::uint32_t width, height;
        bool refused;
    } cases[] = {
        {engine::PictureKind::Asset, 1536, 2048, false}, {engine::PictureKind::Asset, 2048, 1536, false},
        {engine::PictureKind::Asset, 2049, 1, true},     {engine::PictureKind::Asset, 2048, 2048, true},
        {engine::PictureKind::Photo, 1024, 1024, false}, {engine::PictureKind::Photo, 1, 1025, true},
        {engine::PictureKind::Photo, 4096, 4096, true},  {engine::PictureKind::Photo, 1536, 2048, true},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        engine::Texture texture;
        std::string error;
        EXPECT_FALSE(
            engine::decodePng(pngOf({header(c.width, c.height, 8, 6), chunk("IDAT", stored({0})), chunk("IEND", {})}),
                              texture, error, c.kind));
        EXPECT_EQ(error.find("a " + what + " picture is larger than"), c.refused ? 0 : std::string::npos)
            << what << ": " << error;
    }
}

// Sizes that are easy to get wrong: packed samples with a part-filled last byte, interlace passes
// that are empty for a picture this narrow.
TEST(DecodePng, DecodesInterlacedAndPackedPicturesOfTheDeclaredSize) {
    // 3 x 2 grey, one bit a sample: each row is a filter byte and one packed byte.
    engine::Texture packed;
    std::string error;
    ASSERT_TRUE(engine::decodePng(pngOf(header(3, 2, 1, 0), {0, 0xA0, 0, 0x40}), packed, error)) << error;
    EXPECT_EQ(packed.rgba[0], 255);
    EXPECT_EQ(packed.rgba[4], 0);
    EXPECT_EQ(packed.rgba[16], 255);
    // 2 x 2 grey, eight bits, interlaced: only passes 1 (pixel 0,0), 6 (pixel 1,0) and 7 (row 1) hold pixels.
    engine::Texture interlaced;
    ASSERT_TRUE(engine::decodePng(pngOf(header(2, 2, 8, 0, true), {0, 10, 0, 20, 0, 30, 40}), interlaced, error))
        << error;
    EXPECT_EQ(interlaced.rgba[0], 10);
    EXPECT_EQ(interlaced.rgba[4], 20);
    EXPECT_EQ(interlaced.rgba[8], 30);
    EXPECT_EQ(interlaced.rgba[12], 40);
}

// The image data of a big picture split over several chunks, with more than one stored block's worth of
// it (65535 bytes) once inflated: every row lands where it belongs.
TEST(DecodePng, ImageDataSplitOverChunksDecodesWhole) {
    constexpr std::uint32_t kWidth = 200, kHeight = 100;
    std::vector<std::uint8_t> raw;
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        raw.push_back(0);  // no filter
        for (std::uint32_t x = 0; x < kWidth; ++x)
            raw.insert(raw.end(), {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y), 255});
    }
    const std::vector<std::uint8_t> data = stored(raw);
    const std::size_t third = data.size() / 3;
    const std::vector<std::uint8_t> png =
        pngOf({header(kWidth, kHeight, 8, 6), chunk("IDAT", {data.begin(), data.begin() + third}),
               chunk("IDAT", {data.begin() + third, data.begin() + 2 * third}),
               chunk("IDAT", {data.begin() + 2 * third, data.end()}), chunk("IEND", {})});
    engine::Texture texture;
    std::string error;
    ASSERT_TRUE(engine::decodePng(png, texture, error)) << error;
    ASSERT_EQ(texture.rgba.size(), std::size_t{kWidth} * kHeight * 4);
    for (const auto& [x, y] : {std::pair{0u, 0u}, {199u, 0u}, {17u, 81u}, {199u, 99u}}) {
        const std::uint8_t* texel = &texture.rgba[(y * kWidth + x) * 4];
        EXPECT_EQ(texel[0], std::uint8_t(x)) << x << "," << y;
        EXPECT_EQ(texel[1], std::uint8_t(y)) << x << "," << y;
        EXPECT_EQ(texel[2], std::uint8_t(x ^ y)) << x << "," << y;
    }
    EXPECT_TRUE(texture.opaque);
}

// An index past the palette shows entry 0, as if the palette were full of it, never stack bytes.
TEST(DecodePng, PaletteIndicesPastThePaletteShowItsFirstEntry) {
    const std::vector<std::uint8_t> plte = chunk("PLTE", {200, 10, 20, 0, 0, 255});
    const struct {
        const char* what;
        std::vector<std::uint8_t> png;
        std::vector<std::uint8_t> rgba;
    } cases[] = {
        {"opaque palette",
         pngOf(header(3, 1, 8, 3), {0, 1, 200, 255}, {plte}),
         {0, 0, 255, 255, 200, 10, 20, 255, 200, 10, 20, 255}},
        {"half transparent entry 0",
         pngOf(header(3, 1, 8, 3), {0, 0, 1, 77}, {plte, chunk("tRNS", {128})}),
         {200, 10, 20, 128, 0, 0, 255, 255, 200, 10, 20, 128}},
        {"four-bit indices", pngOf(header(2, 1, 4, 3), {0, 0xF1}, {plte}), {200, 10, 20, 255, 0, 0, 255, 255}},
    };
    for (const auto& c : cases) {
        engine::Texture texture;
        std::string error;
        ASSERT_TRUE(engine::decodePng(c.png, texture, error)) << c.what << ": " << error;
        EXPECT_EQ(texture.rgba, c.rgba) << c.what;
    }
}

}  // namespace
