#pragma once
// The browser host: assets from the preloaded file system, audio and logs through the page.

#include <engine/host.h>

#include <string>

#include "hosts/files/file_asset_reader.h"

namespace web {

class WebHost : public engine::AssetReader, public engine::AudioDevice, public engine::HostServices {
public:
    // Assets are read from `assetsDir` in the preloaded file system.
    explicit WebHost(std::string assetsDir) : assets_(std::move(assetsDir)) {}

    // engine::AssetReader
    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override;
    // False until the page has the download of the front of the game, then of the rest (both behind
    // the splash).
    bool frontArrived() const override;
    bool everythingArrived() const override;
    // engine::AudioDevice
    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void pause() override;
    void resume() override;
    // engine::HostServices
    void debugLog(const std::string& line) override;
    void platformLog(const std::string& priority, const std::string& tag, const std::string& text) override;
    void error(const std::string& sentence) override;
    void openURL(const std::string& text) override;
    // Drawn with WebGL into a texture of its own, which the game shows at once (photoPicture); the page
    // reads its pixels back on later frames and keeps it in IndexedDB.
    std::string keepPhoto(const engine::PhotoShot& shot) override;
    std::vector<std::string> photoNames() override;
    bool readPhoto(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) override;
    bool photoPicture(const std::string& name, engine::Texture& picture) override;

private:
    // The photo just drawn, whose texture the page holds for the game to show.
    struct DrawnPhoto {
        std::string name;
        int width = 0;
        int height = 0;
    };
    files::FileAssetReader assets_;
    DrawnPhoto shownNext_;
};

}  // namespace web
