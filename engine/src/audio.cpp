/*
 * Forwards each call straight to the host's audio device, keeping only the last music and effects
 * volumes on this side.
 */
#include <engine/audio.h>
#include <engine/host.h>

namespace engine {

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    device_.playMusic(file, loop);
}

void AudioPlayer::setBackgroundMusicVolume(float volume) {
    // Stored exactly as passed, without clamping, so the kept value matches what the device is
    // given.
    musicVolume_ = volume;
    device_.setMusicVolume(volume);
}

void AudioPlayer::playEffect(const std::string& file) {
    device_.playEffect(file);
}

void AudioPlayer::stopAllEffects() {
    device_.stopAllEffects();
}

void AudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    device_.setEffectsVolume(volume);
}

void AudioPlayer::pauseAll() {
    device_.pause();
}

void AudioPlayer::resumeAll() {
    device_.resume();
}

}  // namespace engine
