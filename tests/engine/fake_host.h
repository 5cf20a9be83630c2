#pragma once
// A host that records what the engine asks of it, and an engine running on it.

#include <engine/engine.h>
#include <engine/frame_driver.h>
#include <engine/host.h>
#include <engine/node.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

// Every call the engine makes on the host, as one readable line each ("effect click.mp3").
class FakeHost : public engine::AssetReader, public engine::AudioDevice, public engine::HostServices {
public:
    std::vector<std::string> calls;
    std::map<std::string, std::vector<std::uint8_t>> files;

    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override {
        auto found = files.find(name);
        if (found == files.end()) {
            error = "no such file";
            return false;
        }
        bytes = found->second;
        return true;
    }
    void playMusic(const std::string& file, bool loop) override {
        calls.push_back("music " + file + (loop ? " loop" : " once"));
    }
    void setMusicVolume(float volume) override { calls.push_back("music-volume " + std::to_string(volume)); }
    void playEffect(const std::string& file) override { calls.push_back("effect " + file); }
    void stopAllEffects() override { calls.push_back("effects-stopped"); }
    void setEffectsVolume(float volume) override { calls.push_back("effects-volume " + std::to_string(volume)); }
    void pause() override { calls.push_back("audio-paused"); }
    void resume() override { calls.push_back("audio-resumed"); }
    void debugLog(const std::string& line) override { calls.push_back("log " + line); }
    void platformLog(const std::string& priority, const std::string& tag, const std::string& text) override {
        calls.push_back("platform " + priority + " " + tag + " " + text);
    }
    void error(const std::string& sentence) override { calls.push_back("error " + sentence); }
    void openURL(const std::string& text) override { calls.push_back("url " + text); }
    void endRequested() override { calls.push_back("end"); }
};

// A fake host with an engine on it, advanced in frames of exactly 1/60 s; touches go through the driver.
struct EngineOnFakeHost {
    static constexpr double kFrame = 1.0 / 60.0;

    FakeHost host;
    engine::Engine engine{{host, host, host}};
    engine::FrameDriver driver{engine};

    // Runs `count` frames; returns how many of them changed the running scene.
    int frames(int count) {
        int changes = 0;
        for (int i = 0; i < count; ++i) changes += engine.frame(kFrame) ? 1 : 0;
        return changes;
    }
    // Runs round(seconds * 60) frames.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

// A plain node with a content size, for geometry and hit tests.
inline std::unique_ptr<engine::Node> box(float width, float height) {
    auto node = std::make_unique<engine::Node>();
    node->setContentSize({width, height});
    return node;
}

}  // namespace enginetest
