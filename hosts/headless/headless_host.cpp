/*
 * Runs the engine on a clock of fixed frames and writes what happens to a time-stamped trace. The
 * host hands itself to the engine as asset reader, audio device and host services, so sounds, logs
 * and errors come back as calls that end in record(). Game time moves only through
 * advanceFrames(); touches are delivered between frames and take no time. launch() has to come
 * first, because it runs the start hook and gives the scene view its size.
 */
#include "hosts/headless/headless_host.h"

#include <engine/application.h>
#include <engine/draw_list.h>
#include <engine/scene.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/start_hook.h"
#ifdef PK_HAVE_SDL_RENDER
#include "hosts/sdl/software_screenshot.h"
#endif

namespace headless {

namespace {

constexpr double kFramesPerSecond = 60.0;
constexpr engine::Size kCanvas{768, 1024};

// The shortest text that reads back as the same float: 0.4, 1.
std::string shortest(float value) {
    // The shortest form of a float needs well under 32 characters, so to_chars cannot run out of
    // room and its error code is not checked.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

const char* screenName(const engine::Scene& scene) {
    // The first child in sorted order names the screen; a scene without children goes by its own
    // kind name.
    const auto& children = scene.sortedChildren();
    return children.empty() ? scene.kindName() : children.front()->kindName();
}

}  // namespace

HeadlessHost::HeadlessHost(std::string assetsDir, std::uint64_t seed)
    : assetsDir_(std::move(assetsDir)),
      engine_(std::make_unique<engine::Engine>(engine::HostInterfaces{*this, *this, *this}, seed)) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::launch() {
    pizza_kitchen_start(nullptr, nullptr);
    engine::Application* app = engine_->application();
    if (!app) {
        record("error", "the start hook made no application");
        return;
    }
    app->initContextAttributes();
    engine::SceneController& scenes = engine_->scenes();
    // Sized before launchFinished(), so that a view that already exists has the canvas size when
    // the game starts. The same call afterwards covers a view that was made in between.
    if (scenes.view()) scenes.view()->setFrameSize(kCanvas);
    app->launchFinished();
    if (scenes.view()) scenes.view()->setFrameSize(kCanvas);
    // Catches a first scene that started without a trace line being recorded after it.
    noteRunningScene();
}

void HeadlessHost::advanceFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        // A stopped frame loop advances no game time, so the trace clock stays too.
        if (!engine_->scenes().frameLoopRunning()) return;
        // A frame can stop the loop or change the scene, so both are looked at once per frame and
        // not once per call.
        engine_->frame(1.0 / kFramesPerSecond);
        noteRunningScene();
    }
}

void HeadlessHost::wait(double seconds) {
    // Rounding matters for waits written as decimals: 0.983333 x 60 is 58.99998, which has to be
    // 59 frames and not 58.
    advanceFrames(std::llround(seconds * kFramesPerSecond));
}

void HeadlessHost::down(float x, float y, int finger) {
    deliver(engine::TouchPhase::Began, x, y, finger);
}

void HeadlessHost::move(float x, float y, int finger) {
    deliver(engine::TouchPhase::Moved, x, y, finger);
}

void HeadlessHost::up(float x, float y, int finger) {
    deliver(engine::TouchPhase::Ended, x, y, finger);
}

void HeadlessHost::deliver(engine::TouchPhase phase, float x, float y, int finger) {
    engine_->touch(phase, finger, {x, y});
}

void HeadlessHost::tap(float x, float y) {
    down(x, y);
    up(x, y);
}

void HeadlessHost::drag(float x1, float y1, float x2, float y2, double seconds) {
    // 0.05 seconds give 3 frames, so t is 1/3, 2/3 and 1, and the last move reaches the end point
    // before the lift. A duration that rounds to 0 frames skips the loop, and with it the division
    // by frames, leaving just a down and an up.
    const std::int64_t frames = std::llround(seconds * kFramesPerSecond);
    down(x1, y1);
    for (std::int64_t i = 1; i <= frames; ++i) {
        advanceFrames(1);
        const float t = static_cast<float>(static_cast<double>(i) / static_cast<double>(frames));
        move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    up(x2, y2);
}

void HeadlessHost::background() {
    // Does nothing while there is no application, such as after a launch in which the start hook
    // made none.
    if (engine::Application* app = engine_->application()) app->enteredBackground();
}

void HeadlessHost::foreground() {
    if (engine::Application* app = engine_->application()) app->willEnterForeground();
}

bool HeadlessHost::screenshot(const std::string& path, std::string& error) {
#ifdef PK_HAVE_SDL_RENDER
    engine::Scene* scene = engine_->scenes().runningScene();
    if (!scene) {
        error = "cannot write screenshot \"" + path + "\": no scene is running";
        return false;
    }
    // No frame is advanced for the picture, so a screenshot leaves the trace clock where it was.
    engine::DrawList list;
    engine::buildDrawList(*scene, kCanvas, list);
    return sdl_render::saveScreenshot(list, kCanvas, *this, path, error);
#else
    (void)path;
    error = "screenshot is not available in this build";
    return false;
#endif
}

double HeadlessHost::now() const {
    // Computed from the frame count and not summed up frame by frame, so no rounding error builds
    // up: frame 90 is exactly 1.5.
    return static_cast<double>(engine_->frameCount()) / kFramesPerSecond;
}

std::vector<std::string> HeadlessHost::traceTexts(const std::string& kind) const {
    std::vector<std::string> texts;
    for (const TraceLine& line : trace_) {
        if (line.kind == kind) texts.push_back(line.text);
    }
    return texts;
}

void HeadlessHost::noteRunningScene() {
    const engine::Scene* scene = engine_->scenes().runningScene();
    if (scene == tracedScene_) return;
    // A null scene is remembered as well, so a scene that comes back after such a gap gets a new
    // line.
    tracedScene_ = scene;
    if (scene) append("scene", screenName(*scene));
}

void HeadlessHost::record(const std::string& kind, const std::string& text) {
    // A scene that started running since the last line (the first one starts inside launch
    // finished, before the music) comes first.
    noteRunningScene();
    append(kind, text);
}

// noteRunningScene() writes through here and not through record(), which would call it again.
void HeadlessHost::append(const std::string& kind, const std::string& text) {
    trace_.push_back({now(), kind, text});
    if (echo_) {
        char time[32];
        std::snprintf(time, sizeof time, "%.3f", trace_.back().time);
        *echo_ << time << ' ' << kind;
        if (!text.empty()) *echo_ << ' ' << text;
        // Flushed line by line, so a trace of a run that crashes still shows its last lines.
        *echo_ << '\n' << std::flush;
    }
}

bool HeadlessHost::read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
    // An empty text means the name is usable. The test comes before the name is joined to the
    // assets directory, so a refused name does not reach the file system.
    error = engine::assetNameProblem(name);
    if (!error.empty()) return false;
    const std::filesystem::path path = std::filesystem::path(assetsDir_) / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file in \"" + assetsDir_ + "\"";
        return false;
    }
    // One read of the whole file: byte by byte, loading the pictures took most of a replay's time.
    std::ifstream in(path, std::ios::binary);
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // When the size cannot be had, the buffer is emptied and ec makes the test below fail. An
    // empty file is no failure: reading zero bytes from an open stream succeeds. A file that ends
    // early sets the stream's fail state and is reported.
    bytes.resize(ec ? 0 : static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (ec || !in) {
        error = "read failed";
        return false;
    }
    return true;
}

void HeadlessHost::checkSound(const std::string& file, const char* what) {
    // A name is looked at once, so an effect played a hundred times gives at most one error line.
    // Music and effects share the list, and clearTrace() does not reset it.
    if (std::find(soundsChecked_.begin(), soundsChecked_.end(), file) != soundsChecked_.end()) return;
    soundsChecked_.push_back(file);
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::path(assetsDir_) / file;
    if (!engine::assetNameProblem(file).empty() || !std::filesystem::is_regular_file(path, ec)) {
        record("error", std::string("cannot play ") + what + " \"" + file + "\": no such file");
    } else if (std::filesystem::file_size(path, ec) == 0) {
        // The desktop mixer refuses an empty file too; the replay says so in the same place.
        record("error", std::string("cannot play ") + what + " \"" + file + "\": empty file");
    }
}

void HeadlessHost::playMusic(const std::string& file, bool loop) {
    // Recorded before the check, so an error about the file follows the request that caused it.
    record("music", file + (loop ? " loop" : " once"));
    checkSound(file, "music");
}

void HeadlessHost::setMusicVolume(float volume) {
    record("music-volume", shortest(volume));
}

void HeadlessHost::playEffect(const std::string& file) {
    record("sound", file);
    checkSound(file, "sound");
}

void HeadlessHost::stopAllEffects() {
    // With an empty text the echoed line ends after the kind, without a trailing space.
    record("sounds-stopped", "");
}

void HeadlessHost::setEffectsVolume(float volume) {
    record("effects-volume", shortest(volume));
}

void HeadlessHost::debugLog(const std::string& line) {
    record("log", line);
}

void HeadlessHost::platformLog(const std::string& priority, const std::string& tag, const std::string& text) {
    record("platform-log", priority + " " + tag + " " + text);
}

void HeadlessHost::error(const std::string& sentence) {
    record("error", sentence);
}

void HeadlessHost::openURL(const std::string& text) {
    record("url", text);
}

}  // namespace headless
