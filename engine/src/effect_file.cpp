#include <engine/effect_file.h>

#include <cstdio>

namespace engine {

namespace {

// Kilobits a second by bitrate index (1 to 14), for MPEG-1 layers I, II, III and MPEG-2 (and 2.5)
// layer I, then layers II and III.
constexpr int kBitrates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};
// Samples a second by version (2.5, reserved, 2, 1) and rate index.
constexpr int kSampleRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

struct Frame {
    std::size_t bytes = 0;
    int samples = 0;
    int rate = 0;
};

// The frame whose header starts at `at`; false when there is none. A free-format frame, whose length
// its header does not give, has 0 bytes.
bool frameAt(const std::vector<std::uint8_t>& b, std::size_t at, Frame& frame) {
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return false;
    const int version = (b[at + 1] >> 3) & 3, layer = 4 - ((b[at + 1] >> 1) & 3);
    const int bitrateIndex = b[at + 2] >> 4, rateIndex = (b[at + 2] >> 2) & 3, padding = (b[at + 2] >> 1) & 1;
    if (version == 1 || layer == 4 || bitrateIndex == 15 || rateIndex == 3) return false;
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const long bitsPerSecond = kBitrates[table][bitrateIndex] * 1000L;
    frame.rate = kSampleRates[version][rateIndex];
    if (layer == 1) {
        frame.samples = 384;
        frame.bytes = static_cast<std::size_t>((12 * bitsPerSecond / frame.rate + padding) * 4);
    } else {
        frame.samples = layer == 3 && !mpeg1 ? 576 : 1152;
        frame.bytes = static_cast<std::size_t>(frame.samples / 8 * bitsPerSecond / frame.rate + padding);
    }
    if (bitrateIndex == 0) frame.bytes = 0;
    return true;
}

// Where the audio starts: past an ID3v2 tag, if there is one.
std::size_t audioStart(const std::vector<std::uint8_t>& b) {
    if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
    const std::size_t size = (std::size_t{b[6]} & 0x7F) << 21 | (std::size_t{b[7]} & 0x7F) << 14 |
                             (std::size_t{b[8]} & 0x7F) << 7 | (b[9] & 0x7F);
    return 10 + size + ((b[5] & 0x10) ? 10 : 0);
}

}  // namespace

bool mp3Seconds(const std::vector<std::uint8_t>& bytes, double& seconds, std::string& error) {
    seconds = 0.0;
    std::size_t at = audioStart(bytes);
    Frame frame;
    if (!frameAt(bytes, at, frame)) {
        error = bytes.empty() ? "empty file" : "not an MP3 file";
        return false;
    }
    // A decoder skips damaged bytes and goes on with the next frame it finds, so every frame
    // header after the first counts, wherever it is.
    while (at < bytes.size()) {
        if (!frameAt(bytes, at, frame)) {
            ++at;
            continue;
        }
        // The decoder measures such a frame by finding the next one; its length cannot be told here.
        if (frame.bytes == 0) {
            error = "free-format MP3 frames";
            return false;
        }
        seconds += static_cast<double>(frame.samples) / frame.rate;
        at += frame.bytes;
    }
    return true;
}

std::string effectProblem(const std::vector<std::uint8_t>& bytes) {
    double seconds = 0.0;
    std::string error;
    if (!mp3Seconds(bytes, seconds, error)) return error;
    if (seconds > kMaxEffectSeconds) {
        char text[96];
        std::snprintf(text, sizeof text, "%.1f s long, and an effect may last at most %.0f s", seconds,
                      kMaxEffectSeconds);
        return text;
    }
    return "";
}

}  // namespace engine
