// minimal-host [ASSETS_DIR] SCRIPT: the game in a host of one page. It reads the assets from a folder (by
// default the package's, PizzaKitchen_ASSETS_DIR when it was built), prints what the game does as a
// trace, and plays a pizza-replay script on a virtual clock of exactly 1/60 s a frame, so its trace can
// be compared with pizza-replay's, line for line.
#include <hosts/headless/replay_script.h>
#include <pizza-kitchen/host/host_api.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

namespace {

using headless::ReplayOp;

class MinimalHost : public engine::AssetReader, public engine::AudioDevice, public engine::HostServices {
public:
    explicit MinimalHost(std::string assets) : assets_(std::move(assets)) {
        driver.onStep([this] { noteScene(); });
    }
    engine::Engine engine{{*this, *this, *this}, 1};
    // No clock: this host steps exact frames, as a test or a replay does.
    engine::FrameDriver driver{engine};

    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override {
        error = engine::assetNameProblem(name);
        std::ifstream in(assets_ + "/" + name, std::ios::binary);
        if (error.empty() && !in) error = "no such file in \"" + assets_ + "\"";
        if (!error.empty()) return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
    void playMusic(const std::string& file, bool loop) override { trace("music", file + (loop ? " loop" : " once")); }
    void setMusicVolume(float volume) override { trace("music-volume", number(volume)); }
    void playEffect(const std::string& file) override { trace("sound", file); }
    void stopAllEffects() override { trace("sounds-stopped", ""); }
    void setEffectsVolume(float volume) override { trace("effects-volume", number(volume)); }
    void pause() override {}
    void resume() override {}
    void debugLog(const std::string& line) override { trace("log", line); }
    void platformLog(const std::string& priority, const std::string& tag, const std::string& text) override {
        trace("platform-log", priority + " " + tag + " " + text);
    }
    void error(const std::string& sentence) override { trace("error", sentence); }
    void openURL(const std::string& text) override { trace("url", text); }
    void characterReacted(const std::string& reaction) override { trace("reaction", reaction); }

    // The driver runs the start-up order of every host: start hook, context attributes, the drawing
    // surface (none here), launch finished.
    void launch() {
        std::string reason;
        if (!driver.start(pizza_kitchen_start, {}, reason)) trace("error", reason);
        noteScene();
    }
    void frames(double seconds) { driver.step(std::llround(seconds * driver.stepsPerSecond())); }
    void touch(engine::TouchPhase phase, float x, float y, int finger) { driver.touch(phase, finger, {x, y}); }

    // "T KIND TEXT", T the game time; a screen that started running since the last line comes first.
    void trace(const char* kind, const std::string& text) {
        noteScene();
        std::printf("%.3f %s%s%s\n", static_cast<double>(engine.frameCount()) / 60, kind, text.empty() ? "" : " ",
                    text.c_str());
    }

private:
    static std::string number(float value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    void noteScene() {
        const engine::Scene* scene = engine.scenes().runningScene();
        if (scene == traced_ || !scene) return;
        traced_ = scene;
        trace("scene", driver.runningScreen());
    }
    std::string assets_;
    const engine::Scene* traced_ = nullptr;
};

float at(const headless::ReplayCommand& c, int i) {
    return static_cast<float>(c.numbers[i]);
}

// The phase each single-touch command delivers.
constexpr std::pair<ReplayOp, engine::TouchPhase> kTouchPhases[] = {
    {ReplayOp::Down, engine::TouchPhase::Began},
    {ReplayOp::Move, engine::TouchPhase::Moved},
    {ReplayOp::Up, engine::TouchPhase::Ended},
    {ReplayOp::Cancel, engine::TouchPhase::Cancelled},
};

void play(MinimalHost& host, const headless::ReplayCommand& c) {
    using Phase = engine::TouchPhase;
    switch (c.op) {
        case ReplayOp::Wait:
            host.frames(c.numbers[0]);
            break;
        case ReplayOp::Down:
        case ReplayOp::Move:
        case ReplayOp::Up:
        case ReplayOp::Cancel:
            for (const auto& [op, phase] : kTouchPhases) {
                if (op == c.op) host.touch(phase, at(c, 0), at(c, 1), c.finger);
            }
            break;
        case ReplayOp::Tap:
            host.touch(Phase::Began, at(c, 0), at(c, 1), c.finger);
            host.touch(Phase::Ended, at(c, 0), at(c, 1), c.finger);
            break;
        case ReplayOp::Drag: {
            // One move a frame along the line, as a finger sampled at 60 Hz.
            const long frames = std::lround(c.numbers[4] * host.driver.stepsPerSecond());
            const float x1 = at(c, 0), y1 = at(c, 1), x2 = at(c, 2), y2 = at(c, 3);
            host.touch(Phase::Began, x1, y1, c.finger);
            for (long i = 1; i <= frames; ++i) {
                host.driver.step(1);
                const float t = static_cast<float>(static_cast<double>(i) / static_cast<double>(frames));
                host.touch(Phase::Moved, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, c.finger);
            }
            host.touch(Phase::Ended, x2, y2, c.finger);
            break;
        }
        case ReplayOp::Background:
            host.driver.enterBackground();
            break;
        case ReplayOp::Foreground:
            host.driver.enterForeground();
            break;
        case ReplayOp::Screenshot:
        case ReplayOp::Dump:
            host.trace("error",
                       "line " + std::to_string(c.line) + ": this host draws nothing, so it has no dump or screenshot");
            break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: minimal-host [ASSETS_DIR] SCRIPT\n");
        return 2;
    }
    const char* assets = argc == 3 ? argv[1] : MINIMAL_HOST_ASSETS;
    const char* scriptFile = argv[argc - 1];
    std::ifstream in(scriptFile);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const headless::ReplayScript script = headless::parseReplayScript(text, scriptFile);
    MinimalHost host(assets);
    if (!in || !script.error.empty()) {
        host.trace("error", in ? script.error : std::string("cannot read script \"") + scriptFile + "\"");
        return 2;
    }
    host.launch();
    for (const headless::ReplayCommand& command : script.commands) play(host, command);
    return 0;
}
