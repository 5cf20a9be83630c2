// The length of an effect, read from its MP3 frame headers before a host decodes it whole.
#include <engine/effect_file.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// `count` MPEG-1 layer III frames of 128 kbit/s at 44.1 kHz (417 bytes, 1152 samples each), silent.
Bytes frames(int count, std::uint8_t bitrateIndex = 9) {
    constexpr std::size_t kFrameBytes = 417;
    // Sized first and the headers set in place: GCC 12 at -O3 takes an insert into the growing vector for
    // an overflow.
    Bytes out(static_cast<std::size_t>(count) * kFrameBytes, 0);
    for (std::size_t at = 0; at < out.size(); at += kFrameBytes) {
        out[at] = 0xFF;
        out[at + 1] = 0xFB;
        out[at + 2] = static_cast<std::uint8_t>(bitrateIndex << 4);
        out[at + 3] = 0xC4;
    }
    return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(EffectFile, LengthIsSummedFromTheFrameHeaders) {
    constexpr double kFrame = 1152.0 / 44100.0;
    const Bytes id3 = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20};
    const struct {
        const char* what;
        Bytes bytes;
        double seconds;
    } cases[] = {
        {"two frames", frames(2), 2 * kFrame},
        {"after an ID3 tag", id3 + Bytes(20, 7) + frames(3), 3 * kFrame},
        {"damaged bytes between frames, which a decoder skips", frames(2) + Bytes(33, 0x55) + frames(2), 4 * kFrame},
        {"a cut last frame", frames(2) + Bytes{0xFF, 0xFB, 0x90}, 2 * kFrame},
    };
    for (const auto& c : cases) {
        double seconds = 0.0;
        std::string error;
        ASSERT_TRUE(engine::mp3Seconds(c.bytes, seconds, error)) << c.what << ": " << error;
        EXPECT_NEAR(seconds, c.seconds, 1e-9) << c.what;
    }
}

TEST(EffectFile, AnythingButAShortMp3IsRefusedWithAReason) {
    const Bytes wav = {'R', 'I', 'F', 'F', 0xF0, 0xFF, 0xFF, 0xFF, 'W', 'A', 'V', 'E'};
    const struct {
        const char* what;
        Bytes bytes;
        const char* problem;
    } cases[] = {
        {"empty", {}, "empty file"},
        {"a WAV header", wav + frames(2), "not an MP3 file"},
        {"free-format frames, whose length only decoding tells", frames(1) + frames(3, 0), "free-format MP3 frames"},
        {"31 s", frames(1190), "31.1 s long, and an effect may last at most 30 s"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::effectProblem(c.bytes), c.problem) << c.what;
    EXPECT_EQ(engine::effectProblem(frames(1140)), "") << "29.8 s";
}

}  // namespace
