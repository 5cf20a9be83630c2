// Picture files that are not quite PNGs: each is refused with a reason, never decoded past its bytes.
#include <engine/texture_cache.h>
#include <gtest/gtest.h>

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

}  // namespace
