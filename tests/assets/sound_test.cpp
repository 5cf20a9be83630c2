#include <SDL.h>
#include <SDL_mixer.h>
#include <engine/effect_file.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "asset_files.h"
#include "loudness.h"

namespace {

constexpr const char* kMusic = "fairies_background_music_2.mp3";
// The game plays the music at this volume and the effects at full volume.
constexpr double kMusicVolume = 0.4;

double toDb(double amplitude) {
    return 20.0 * std::log10(amplitude);
}

double peakOf(const std::vector<float>& samples) {
    double peak = 0.0;
    for (float value : samples) peak = std::max(peak, double{std::fabs(value)});
    return peak;
}

// Decodes MP3s through SDL_mixer (libmpg123) on the dummy audio driver, as the game does without a sound card.
class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency_, &format, &channels);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 1);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    // The mono samples, full scale 1.0; empty when the file does not decode.
    static std::vector<float> decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV(asset_files::path(name).c_str());
        if (!chunk) return {};
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        std::vector<float> out(chunk->alen / sizeof(std::int16_t));
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = samples[i] / 32768.0f;
        Mix_FreeChunk(chunk);
        return out;
    }
    static double seconds(const std::vector<float>& samples) {
        return static_cast<double>(samples.size()) / frequency_;
    }

    static inline int frequency_ = 0;
};

TEST_F(Sounds, EveryMp3Decodes) {
    const auto sounds = asset_files::shippedWithExtension(".mp3");
    ASSERT_FALSE(sounds.empty());
    for (const auto& name : sounds) {
        const auto samples = decode(name);
        EXPECT_FALSE(samples.empty()) << name << ": " << Mix_GetError();
        EXPECT_GT(peakOf(samples), 0.1) << name << " is nearly silent";
    }
}

TEST_F(Sounds, EachSoundLastsAsLongAsItsJob) {
    struct Row {
        const char* file;
        double minSeconds, maxSeconds;
    };
    const Row rows[] = {
        {"Button_Click.mp3", 0.02, 0.25}, {"Change_Sound.mp3", 0.05, 0.4}, {"touch_4.mp3", 0.1, 0.8},
        {"save_sfx.mp3", 0.2, 1.2},       {"kids_arrive.mp3", 2.0, 3.0},   {kMusic, 30.0, 60.0},
        {"Camera_Shutter.mp3", 0.1, 0.4}, {"Kid_Mmm.mp3", 0.3, 1.5},       {"Kid_Giggle.mp3", 0.3, 1.5},
        {"Kid_Gasp_Ooh.mp3", 0.3, 1.5},   {"Kid_Wow.mp3", 0.3, 1.5},       {"Kid_Slide_Whistle.mp3", 0.3, 1.5},
        {"chef_mmm.mp3", 0.3, 0.8},       {"chef_hum.mp3", 0.2, 0.8},      {"chef_ooh.mp3", 0.2, 0.8},
    };
    for (const auto& row : rows) {
        const auto samples = decode(row.file);
        ASSERT_FALSE(samples.empty()) << row.file << ": " << Mix_GetError();
        EXPECT_GE(seconds(samples), row.minSeconds) << row.file;
        EXPECT_LE(seconds(samples), row.maxSeconds) << row.file;
    }
}

// The length the hosts check before decoding an effect, read from the frame headers, is the length
// the decoder gives, and never less: the frames also hold the encoder's delay and padding, which the
// decoder skips as the LAME tag says (the music is padded to a whole bar for its seamless loop).
TEST_F(Sounds, FrameHeadersGiveTheDecodedLength) {
    for (const auto& name : asset_files::shippedWithExtension(".mp3")) {
        const auto samples = decode(name);
        ASSERT_FALSE(samples.empty()) << name << ": " << Mix_GetError();
        const std::vector<std::uint8_t> bytes = asset_files::read(name);
        double length = 0.0;
        std::string error;
        ASSERT_TRUE(engine::mp3Seconds(bytes, length, error)) << name << ": " << error;
        EXPECT_GE(length, seconds(samples)) << name;
        EXPECT_LE(length, seconds(samples) + 0.25) << name;
        if (name != kMusic) {
            EXPECT_EQ(engine::effectProblem(bytes), "") << name;
        }
    }
}

// Effects keep 3 dB of headroom, and none clips when it plays over the loudest moment of the music.
TEST_F(Sounds, EffectsLeaveHeadroomOverTheMusic) {
    const double musicPeak = kMusicVolume * peakOf(decode(kMusic));
    for (const auto& name : asset_files::shippedWithExtension(".mp3")) {
        if (name == kMusic) continue;
        const double peak = peakOf(decode(name));
        EXPECT_LE(toDb(peak), -3.0) << name;
        EXPECT_LT(peak + musicPeak, 1.0) << name << " over the music";
    }
}

// The generators meet each row within 0.1 dB on their own decoder, which agrees with ours to a sample
// step; 0.5 dB leaves room for that and is half the smallest change in loudness that a listener notices.
TEST_F(Sounds, EverySoundMeetsItsLoudnessRow) {
    const auto rows = loudness::table();
    std::vector<std::string> listed;
    for (const auto& row : rows) {
        listed.push_back(row.file);
        const auto samples = decode(row.file);
        ASSERT_FALSE(samples.empty()) << row.file << ": " << Mix_GetError();
        EXPECT_NEAR(loudness::measure(samples, frequency_, row.windowSeconds), row.lufs, 0.5) << row.file;
    }
    for (const auto& name : asset_files::shippedWithExtension(".mp3")) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name << " has no loudness row";
    }
}

// The music loops forever: at the turn its end must run on into its start, with neither a drop in level
// nor a jump between neighbouring samples that would click.
TEST_F(Sounds, MusicEndRunsOnIntoItsStart) {
    const auto samples = decode(kMusic);
    ASSERT_GT(seconds(samples), 1.0) << Mix_GetError();
    const auto edge = static_cast<std::size_t>(0.05 * frequency_);
    const double tail = loudness::rmsDb(samples, samples.size() - edge, samples.size());
    const double head = loudness::rmsDb(samples, 0, edge);
    EXPECT_NEAR(tail, head, 3.0);
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::fabs(samples.front() - samples.back()), largestStep);
}

}  // namespace
