#pragma once
// The game's audio player: background music and sound effects by file name.

#include <string>

namespace engine {

class AudioDevice;

class AudioPlayer {
public:
    explicit AudioPlayer(AudioDevice& device) : device_(device) {}
    void playBackgroundMusic(const std::string& file, bool loop);
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }
    // Plays an effect once (pitch 1, pan 0, gain 1) at the effects volume.
    void playEffect(const std::string& file);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    // The game is in the background: the music and every playing effect hold where they are.
    void pauseAll();
    // Back from the background: they go on from there.
    void resumeAll();

private:
    AudioDevice& device_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
