#pragma once
// Music and sound effects played with SDL2_mixer; with no sound device the game plays silently.

#include <SDL.h>
#include <SDL_mixer.h>
#include <engine/host.h>

#include <map>
#include <string>
#include <vector>

namespace desktop {

class MixerAudio : public engine::AudioDevice {
public:
    // Files are read through `assets`; problems are reported through `services`.
    MixerAudio(engine::AssetReader& assets, engine::HostServices& services);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the sound device; on failure warns once and stays silent. Returns whether sound plays.
    bool open();

    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    // An interrupted child's device goes quiet and picks up where it stopped.
    void pause() override;
    void resume() override;

private:
    Mix_Chunk* chunk(const std::string& file);
    bool readAsset(const std::string& kind, const std::string& file, std::vector<std::uint8_t>& bytes);

    engine::AssetReader& assets_;
    engine::HostServices& services_;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::vector<std::uint8_t> musicBytes_;  // Mix_LoadMUS_RW streams from these while the music plays
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, bool> failed_;
    int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace desktop
