#include "hosts/headless/headless_host.h"

#include <engine/effect_file.h>
#include <engine/photo.h>
#include <engine/scene.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/screen_registry.h"
#include "app/shipped_pictures.h"
#include "app/start_hook.h"
#include "hosts/files/new_file.h"
#include "hosts/files/picture_workers.h"
#include "hosts/headless/script_text.h"
#include "hosts/software/picture.h"
#ifdef PK_HAVE_SDL_RENDER
#include "hosts/sdl/photo_camera.h"
#endif

namespace headless {

namespace {

// The shortest text that reads back as the same float: 0.4, 1.
std::string shortest(float value) {
    // The shortest form of a float needs well under 32 characters, so to_chars cannot run out of
    // room and its error code is not checked.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

HeadlessHost::HeadlessHost(std::string assetsDir, std::uint64_t seed)
    : assetsDir_(std::move(assetsDir)),
      assets_(assetsDir_),
      engine_(std::make_unique<engine::Engine>(engine::HostInterfaces{*this, *this, *this}, seed)),
      driver_(*engine_) {
    engineMade_ = true;
    driver_.onStep([this] { noteRunningScene(); });
}

HeadlessHost::~HeadlessHost() {
    // The workers read through this host: they stop before any of it goes.
    engine_->textures().takeDecodedFrom(nullptr);
    pictureWorkers_.reset();
}

void HeadlessHost::decodePicturesAhead(int threads) {
    std::vector<std::uint8_t> manifest;
    std::string reason;
    if (threads <= 0) return;
    // Without a manifest each picture is decoded when asked for, as always. A missing one is the
    // game's to report (it asks for it only on a host that decodes ahead); one that is there but
    // cannot be read (a pipe, a folder) is said here, as the window host's game says it.
    if (!read(kitchen::kAssetManifest, manifest, reason)) {
        std::error_code ec;
        if (std::filesystem::exists(
                std::filesystem::symlink_status(std::filesystem::path(assetsDir_) / kitchen::kAssetManifest, ec)))
            record("error", kitchen::unreadableManifest(reason));
        return;
    }
    engine::TextureCache& cache = engine_->textures();
    pictureWorkers_ =
        std::make_unique<files::PictureWorkers>(cache, kitchen::picturesInManifest(manifest), cache.density(), threads);
    cache.takeDecodedFrom(pictureWorkers_.get());
}

void HeadlessHost::launch() {
    std::string reason;
    if (!driver_.start(pizza_kitchen_start, {}, reason)) record("error", reason);
#ifdef PK_HAVE_SDL_RENDER
    // As the window does: the finale's frame then only draws its photo.
    camera_ = std::make_unique<sdl_render::PhotoCamera>(*this);
    camera_->prepare(driver_.canvas());
#endif
    noteRunningScene();
}

void HeadlessHost::advanceFrames(std::int64_t frames) {
    // A frozen game advances no game time, so the trace clock stays too.
    driver_.step(frames);
}

void HeadlessHost::wait(double seconds) {
    advanceFrames(std::llround(seconds * driver_.stepsPerSecond()));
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

void HeadlessHost::cancel(float x, float y, int finger) {
    deliver(engine::TouchPhase::Cancelled, x, y, finger);
}

void HeadlessHost::deliver(engine::TouchPhase phase, float x, float y, int finger) {
    driver_.touch(phase, finger, {x, y});
}

void HeadlessHost::tap(float x, float y, int finger) {
    down(x, y, finger);
    up(x, y, finger);
}

void HeadlessHost::drag(float x1, float y1, float x2, float y2, double seconds, int finger) {
    const std::int64_t frames = std::llround(seconds * driver_.stepsPerSecond());
    down(x1, y1, finger);
    for (std::int64_t i = 1; i <= frames; ++i) {
        advanceFrames(1);
        const float t = static_cast<float>(static_cast<double>(i) / static_cast<double>(frames));
        move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, finger);
    }
    up(x2, y2, finger);
}

void HeadlessHost::background() {
    driver_.enterBackground();
}

void HeadlessHost::foreground() {
    driver_.enterForeground();
}

bool HeadlessHost::openScreen(const std::string& name) {
    std::unique_ptr<engine::Scene> scene = createScreenScene(name);
    if (!scene) {
        record("error", "no screen is called \"" + name + "\"");
        return false;
    }
    engine_->scenes().replaceScene(std::move(scene));
    return true;
}

bool HeadlessHost::screenshot(const std::string& folder, const std::string& file, std::string& error) {
    std::string reason = "no scene is running";
    engine::Texture picture;
    std::vector<std::uint8_t> png;
    const engine::Size canvas = driver_.canvas();
    if (engine_->scenes().runningScene() &&
        renderPicture(driver_.buildFrame(), canvas, {0, 0, canvas.width, canvas.height}, picture, reason) &&
        software_render::encodePng(picture, png, reason) && files::writeNewFile(folder, file, png, reason)) {
        return true;
    }
    error = "cannot write screenshot " + quotedScriptText(file) + ": " + reason;
    return false;
}

bool HeadlessHost::renderPicture(const engine::DrawList& frame, engine::Size canvas, engine::Rect area,
                                 engine::Texture& picture, std::string& error) {
    // Without SDL our own software path draws: other pixels, the same pictures to the game.
#ifdef PK_HAVE_SDL_RENDER
    if (!camera_) camera_ = std::make_unique<sdl_render::PhotoCamera>(*this);
    return camera_->shoot(frame, canvas, area, picture, error);
#else
    return software_render::renderPicture(frame, canvas, *this, area, picture, error);
#endif
}

double HeadlessHost::now() const {
    if (!engineMade_) return 0.0;
    return static_cast<double>(engine_->frameCount()) / driver_.stepsPerSecond();
}

std::vector<std::string> HeadlessHost::traceTexts(const std::string& kind) const {
    std::vector<std::string> texts;
    for (const TraceLine& line : trace_) {
        if (line.kind == kind) texts.push_back(line.text);
    }
    return texts;
}

void HeadlessHost::noteRunningScene() {
    // A refusal the engine reports while it is being made comes before there is a scene to note.
    if (!engineMade_) return;
    const engine::Scene* scene = engine_->scenes().runningScene();
    if (scene == tracedScene_) return;
    tracedScene_ = scene;
    if (scene) append("scene", driver_.runningScreen());
}

void HeadlessHost::record(const std::string& kind, const std::string& text) {
    // A scene that started running since the last line (the first one starts inside launch
    // finished, before the music) comes first.
    noteRunningScene();
    append(kind, text);
}

void HeadlessHost::append(const std::string& kind, const std::string& text) {
    const double time = now();
    if (keepTrace_) trace_.push_back({time, kind, text});
    if (echo_) {
        char clock[32];
        const int clockLength = std::snprintf(clock, sizeof clock, "%.3f", time);
        *echo_ << clock << ' ' << kind;
        if (!text.empty()) *echo_ << ' ' << text;
        // Flushed line by line, so a trace of a run that crashes still shows its last lines.
        *echo_ << '\n' << std::flush;
        echoedBytes_ += static_cast<std::uint64_t>(clockLength) + kind.size() + text.size() + (text.empty() ? 2 : 3);
    }
}

bool HeadlessHost::read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
    return assets_.read(name, bytes, error);
}

void HeadlessHost::checkSound(const std::string& file, const char* what) {
    if (std::find(soundsChecked_.begin(), soundsChecked_.end(), file) != soundsChecked_.end()) return;
    soundsChecked_.push_back(file);
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::path(assetsDir_) / file;
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (!engine::assetNameProblem(file).empty() ||
        !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        problem = "no such file";
    } else if (read(file, bytes, problem)) {
        // The desktop mixer refuses an empty file too, and an effect that is not a short MP3 (it would
        // decode it whole and keep it); the replay says so in the same place. A pipe or a folder by
        // that name the reader has named already, in the mixer's words.
        if (bytes.empty()) {
            problem = "empty file";
        } else if (std::string(what) == "sound") {
            problem = engine::effectProblem(bytes);
        }
    }
    if (!problem.empty()) record("error", std::string("cannot play ") + what + " \"" + file + "\": " + problem);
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

// The virtual clock plays no sound: the frozen times in the trace show the pause.
void HeadlessHost::pause() {}

void HeadlessHost::resume() {}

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

void HeadlessHost::characterReacted(const std::string& reaction) {
    record("reaction", reaction);
}

std::string HeadlessHost::keepPhoto(const engine::PhotoShot& shot) {
    finishPhoto();
    engine::Texture picture;
    std::string reason;
    const bool drawn = renderPicture(shot.frame, shot.canvas, shot.area, picture, reason);
    if (!drawn) record("error", "cannot render a photo: " + reason);
    const std::string name = photos_.add({});
    record("photo", name);
    if (drawn) {
        encoder_.encode(name, std::move(picture),
                        [this, name](std::vector<std::uint8_t> png, const std::string& failed) {
                            photos_.fill(name, std::move(png));
                            encodeFailure_ = failed;
                        });
    }
    return name;
}

void HeadlessHost::finishPhoto() {
    encoder_.finish();
    if (encodeFailure_.empty()) return;
    record("error", "cannot render a photo: " + encodeFailure_);
    encodeFailure_.clear();
}

// The photo being encoded is on the shelf already: the encoder only gives it its bytes.
std::vector<std::string> HeadlessHost::photoNames() {
    return photos_.names();
}

bool HeadlessHost::readPhoto(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) {
    finishPhoto();
    return photos_.read(name, png, error);
}

bool HeadlessHost::photoPicture(const std::string& name, engine::Texture& picture) {
    return encoder_.takePicture(name, picture);
}

}  // namespace headless
