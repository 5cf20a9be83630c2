// The desktop mixer with the files a received bug report might carry, decoded for real by SDL_mixer
// on the dummy audio driver.
#include <gtest/gtest.h>

#ifdef PK_DESKTOP_BIN
#include <engine/host.h>
#include <hosts/desktop/mixer_audio.h>
#include <hosts/files/file_asset_reader.h>

#include <string>
#include <vector>

namespace {

struct Errors : engine::HostServices {
    std::vector<std::string> lines;
    void debugLog(const std::string&) override {}
    void platformLog(const std::string&, const std::string&, const std::string&) override {}
    void error(const std::string& sentence) override { lines.push_back(sentence); }
    void openURL(const std::string&) override {}
};

TEST(DesktopSound, EachBadEffectGivesOneErrorNamingItAndTheGameGoesOn) {
    files::FileAssetReader files(PK_FIXTURES_DIR "/hosts");
    Errors errors;
    desktop::MixerAudio audio(files, errors);
    ASSERT_TRUE(audio.open()) << errors.lines.front();
    const struct {
        const char* file;
        const char* reason;  // part of the error; null when it plays
    } cases[] = {
        {"click.mp3", nullptr},
        {"long_effect.mp3", "31.2 s long, and an effect may last at most 30 s"},
        {"wav_header.mp3", "not an MP3 file"},
        {"empty.mp3", "empty file"},
        {"missing.mp3", ""},
    };
    for (const auto& c : cases) {
        errors.lines.clear();
        for (int i = 0; i < 3; ++i) audio.playEffect(c.file);
        if (!c.reason) {
            EXPECT_TRUE(errors.lines.empty()) << c.file << ": " << errors.lines.front();
            continue;
        }
        ASSERT_EQ(errors.lines.size(), 1u) << c.file;
        EXPECT_NE(errors.lines[0].find(std::string("\"") + c.file + "\""), std::string::npos) << errors.lines[0];
        EXPECT_NE(errors.lines[0].find(c.reason), std::string::npos) << errors.lines[0];
    }
    // Noise inside sound frame headers: the decoder makes what it can of it, or says once why not.
    errors.lines.clear();
    for (int i = 0; i < 3; ++i) audio.playEffect("corrupt.mp3");
    EXPECT_LE(errors.lines.size(), 1u);
    for (const std::string& line : errors.lines) EXPECT_NE(line.find("corrupt.mp3"), std::string::npos) << line;
    audio.stopAllEffects();
}

}  // namespace
#endif
