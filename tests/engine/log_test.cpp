/*
 * Checks that log lines and audio requests reach the host in the order they were made and with the
 * right content. A fake host writes each call down as one line of text, and the tests compare
 * those lines.
 */
#include <engine/audio.h>
#include <engine/log.h>
#include <gtest/gtest.h>

#include "engine/fake_host.h"

namespace {

TEST(Log, EachKindOfLineReachesItsHostSink) {
    enginetest::FakeHost host;
    engine::Log log(host);
    // Formatted as by printf, so %f gives six decimals.
    log.debug("x= %f  y = %f", 12.5, 300.0);
    log.platform("debug", "main", "pizza_kitchen_start");
    log.error("Cannot read \"Plate.png\": no such file.");
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"log x= 12.500000  y = 300.000000", "platform debug main pizza_kitchen_start",
                                        "error Cannot read \"Plate.png\": no such file."}));
}

TEST(Log, LongDebugLinesAreNotCut) {
    enginetest::FakeHost host;
    engine::Log log(host);
    // Long enough to overflow a typical fixed formatting buffer; the final "!" shows that the end
    // of the line survived.
    const std::string word(5000, 'w');
    log.debug("%s!", word.c_str());
    EXPECT_EQ(host.calls.at(0), "log " + word + "!");
}

TEST(AudioPlayer, ForwardsToTheDeviceAndKeepsTheVolumes) {
    enginetest::FakeHost host;
    engine::AudioPlayer audio(host);
    audio.playBackgroundMusic("fairies_background_music_2.mp3", true);
    audio.setBackgroundMusicVolume(0.4f);
    audio.setEffectsVolume(1.0f);
    audio.playEffect("click.mp3");
    audio.stopAllEffects();
    // The player remembers the volumes it passes on, so they can be read back without asking the
    // device.
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"music fairies_background_music_2.mp3 loop", "music-volume 0.400000",
                                        "effects-volume 1.000000", "effect click.mp3", "effects-stopped"}));
}

}  // namespace
