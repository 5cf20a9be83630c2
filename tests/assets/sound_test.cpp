/*
 * Decodes the shipped MP3s into 16-bit samples and checks their loudness, length and loop ends.
 * The suite opens the audio device once, and the tests share the frequency and channel count it
 * reports. decode() turns a file into a few measurements and frees the samples before it returns,
 * so the tests handle only plain numbers.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "asset_files.h"

namespace {

// Decodes MP3s through SDL_mixer (libmpg123) on the dummy audio driver, as the game does without a sound card.
class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The final 0 keeps a driver already set in the environment. This has to precede SDL_Init,
        // which picks the driver.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Mix_Init returns a bit mask of the loaded decoders, hence the test of the MP3 bit alone.
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int channels = 0;
        Uint16 format = 0;
        // The device may open with other values than requested, and Mix_LoadWAV converts to what
        // was opened, so durations need the actual ones.
        Mix_QuerySpec(&frequency_, &format, &channels);
        channels_ = channels;
        // decode() reads the buffer as 16-bit integers and would misread any other format.
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    struct Decoded {
        double seconds = 0.0;
        int headPeak = 0;  // loudest of the first eight sample frames
        int tailPeak = 0;  // loudest of the last eight sample frames
        int peak = 0;
    };

    static bool decode(const std::string& name, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV(asset_files::path(name).c_str());
        if (!chunk) return false;
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const std::size_t count = chunk->alen / sizeof(std::int16_t);
        // Samples of all channels are interleaved, so eight frames are 8 * channels_ values. The
        // clamp keeps count - edge from wrapping around on a shorter clip.
        const std::size_t edge = std::min<std::size_t>(count, 8 * channels_);
        auto peakOf = [&](std::size_t from, std::size_t to) {
            int peak = 0;
            // Widening to int first lets the absolute value of -32768 fit.
            for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
            return peak;
        };
        // For example, 88200 samples on one channel at 44100 Hz give 2 s.
        out.seconds = static_cast<double>(count) / channels_ / frequency_;
        out.headPeak = peakOf(0, edge);
        out.tailPeak = peakOf(count - edge, count);
        out.peak = peakOf(0, count);
        // samples points into the chunk, so it is freed only after the last peak is taken.
        Mix_FreeChunk(chunk);
        return true;
    }

    static inline int frequency_ = 0;
    static inline int channels_ = 1;
};

TEST_F(Sounds, EveryMp3Decodes) {
    const auto sounds = asset_files::shippedWithExtension(".mp3");
    ASSERT_FALSE(sounds.empty());
    for (const auto& name : sounds) {
        Decoded decoded;
        EXPECT_TRUE(decode(name, decoded)) << name << ": " << Mix_GetError();
        EXPECT_GT(decoded.peak, 3000) << name << " is nearly silent";
    }
}

TEST_F(Sounds, EachSoundLastsAsLongAsItsJob) {
    struct Row {
        const char* file;
        double minSeconds, maxSeconds;
    };
    const Row rows[] = {
        {"Button_Click.mp3", 0.02, 0.25}, {"Change_Sound.mp3", 0.05, 0.4},
        {"touch_4.mp3", 0.1, 0.8},        {"save_sfx.mp3", 0.2, 1.2},
        {"kids_arrive.mp3", 2.0, 3.0},    {"fairies_background_music_2.mp3", 30.0, 60.0},
    };
    for (const auto& row : rows) {
        Decoded decoded;
        ASSERT_TRUE(decode(row.file, decoded)) << row.file << ": " << Mix_GetError();
        EXPECT_GE(decoded.seconds, row.minSeconds) << row.file;
        EXPECT_LE(decoded.seconds, row.maxSeconds) << row.file;
    }
}

// The music loops forever: a jump between its last and first samples would click at every turn.
TEST_F(Sounds, MusicStartsAndEndsInSilence) {
    Decoded decoded;
    ASSERT_TRUE(decode("fairies_background_music_2.mp3", decoded)) << Mix_GetError();
    // Integer division: a peak of 20000 allows edges up to 399. A wholly silent track fails, as 0
    // is not below 0.
    EXPECT_LT(decoded.headPeak, decoded.peak / 50);
    EXPECT_LT(decoded.tailPeak, decoded.peak / 50);
}

}  // namespace
