#pragma once
// A host for benchmarks: sound, logs and open-URL requests go nowhere; files come from one folder,
// or from none, in which case every sprite shows the texture cache's placeholder.

#include <engine/host.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class QuietHost : public engine::AssetReader, public engine::AudioDevice, public engine::HostServices {
public:
    explicit QuietHost(std::string assetsDir = {}) : assetsDir_(std::move(assetsDir)) {}

    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override {
        std::ifstream in(assetsDir_.empty() ? std::string() : assetsDir_ + "/" + name, std::ios::binary);
        if (!in) {
            error = "no such file";
            return false;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
    void playMusic(const std::string&, bool) override {}
    void setMusicVolume(float) override {}
    void playEffect(const std::string&) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void pause() override {}
    void resume() override {}
    void debugLog(const std::string&) override {}
    void platformLog(const std::string&, const std::string&, const std::string&) override {}
    void error(const std::string&) override {}
    void openURL(const std::string&) override {}

private:
    std::string assetsDir_;
};
