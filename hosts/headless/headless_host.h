#pragma once
// The virtual-clock host: runs the whole game at full speed, records a trace, and draws
// screenshots and photos with SDL's software renderer, or with our own where there is no SDL. The replay tool and every
// game test use it.

#include <engine/engine.h>
#include <engine/frame_driver.h>
#include <engine/host.h>
#include <engine/scene.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/files/file_asset_reader.h"
#include "hosts/files/photo_album.h"
#include "hosts/software/photo_encoder.h"

namespace sdl_render {
class PhotoCamera;
}

namespace headless {

// One trace line: "T KIND TEXT" with T the game time in seconds.
struct TraceLine {
    double time = 0.0;
    std::string kind;
    std::string text;
};

class HeadlessHost : public engine::AssetReader, public engine::AudioDevice, public engine::HostServices {
public:
    // Assets are read from `assetsDir`; `seed` drives particle randomness.
    explicit HeadlessHost(std::string assetsDir, std::uint64_t seed = 1);
    ~HeadlessHost() override;

    // Before launch: decodes every picture of the asset manifest on `threads` worker threads while the game
    // runs, so a replay seldom waits for one. Ids, error lines and the trace stay as without it. The
    // workers call read(), so a host that overrides it must allow calls from several threads.
    void decodePicturesAhead(int threads);
    // Starts the game as a phone host would: start hook, context attributes, launch finished.
    void launch();
    // Advances `frames` frames of exactly the game's frame interval (1/60 s).
    void advanceFrames(std::int64_t frames);
    // Advances round(seconds x frames per second) frames.
    void wait(double seconds);
    // Finger `finger` touches, moves and lifts at canvas point (x, y), delivered at once.
    void down(float x, float y, int finger = 0);
    void move(float x, float y, int finger = 0);
    void up(float x, float y, int finger = 0);
    // The system takes the finger's touch away (a gesture, a notification) at (x, y).
    void cancel(float x, float y, int finger = 0);
    // down then up with no frame in between.
    void tap(float x, float y, int finger = 0);
    // down at 1, one move per frame along the line for `seconds`, up at 2.
    void drag(float x1, float y1, float x2, float y2, double seconds, int finger = 0);
    void background();
    void foreground();
    // Replaces the running scene by a new one of the screen with kind name `name` at the next frame,
    // as a test that starts on that screen wants; false with an error line when there is none.
    bool openScreen(const std::string& name);

    // Renders the current frame to a 768x1024 PNG written as the new file `file` below `folder` (empty:
    // the current folder); false with an error sentence when it cannot be, or would replace a file or
    // pass through a symbolic link.
    bool screenshot(const std::string& folder, const std::string& file, std::string& error);
    // The running scene's node tree in the dump format (without the "T dump" line).
    std::string dump() const;

    // Game time: frames advanced / frames per second.
    double now() const;
    engine::Engine& engine() { return *engine_; }
    engine::FrameDriver& driver() { return driver_; }
    const std::vector<TraceLine>& trace() const { return trace_; }
    // Texts of the trace lines of one kind, in order.
    std::vector<std::string> traceTexts(const std::string& kind) const;
    void clearTrace() { trace_.clear(); }
    // Also prints every trace line to `out` as it happens (null stops it).
    void echoTraceTo(std::ostream* out) { echo_ = out; }
    // Whether trace() keeps the lines (it does unless told): the replay tool only prints them, so a long
    // script holds none of them in memory.
    void keepTraceLines(bool keep) { keepTrace_ = keep; }
    // The bytes of the trace lines printed so far.
    std::uint64_t echoedBytes() const { return echoedBytes_; }
    // Adds a line to the trace (the replay tool's own errors go here too).
    void record(const std::string& kind, const std::string& text);

    // The running scene's screen (its first child) as `Screen`, or null.
    template <class Screen>
    Screen* screen() {
        engine::Scene* scene = engine_->scenes().runningScene();
        if (!scene || scene->sortedChildren().empty()) return nullptr;
        return dynamic_cast<Screen*>(scene->sortedChildren().front());
    }

    // engine::AssetReader
    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override;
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
    // Traced as "reaction NAME".
    void characterReacted(const std::string& reaction) override;
    // Photos are kept in memory for the run (nothing is written) and traced as "photo NAME"; their PNG
    // bytes are made on a thread of their own.
    std::string keepPhoto(const engine::PhotoShot& shot) override;
    std::vector<std::string> photoNames() override;
    bool readPhoto(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) override;
    bool photoPicture(const std::string& name, engine::Texture& picture) override;

private:
    void deliver(engine::TouchPhase phase, float x, float y, int finger);
    // Draws `frame` on `canvas` and cuts its part `area` as an opaque picture: with SDL's software
    // renderer where there is SDL (one kept for the run, with the pictures it drew last), else with our own.
    bool renderPicture(const engine::DrawList& frame, engine::Size canvas, engine::Rect area, engine::Texture& picture,
                       std::string& error);
    // One error line the first time a sound or music file (`what`) is missing from the assets.
    void checkSound(const std::string& file, const char* what);
    // Adds a "scene" line when the running scene is not the one last traced.
    void noteRunningScene();
    void append(const std::string& kind, const std::string& text);
    const engine::Scene* tracedScene_ = nullptr;
    std::string assetsDir_;
    files::FileAssetReader assets_;
    // Before the engine: an engine that refuses to run says so while it is being made.
    std::vector<TraceLine> trace_;
    std::ostream* echo_ = nullptr;
    bool keepTrace_ = true;
    std::uint64_t echoedBytes_ = 0;
    bool engineMade_ = false;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::DecodedPictures> pictureWorkers_;
    engine::FrameDriver driver_;
    std::vector<std::string> soundsChecked_;
#ifdef PK_HAVE_SDL_RENDER
    std::unique_ptr<sdl_render::PhotoCamera> camera_;
#endif
    files::PhotoShelf photos_;
    // Why the last photo's bytes could not be made; traced by the next look at the shelf, on this thread.
    std::string encodeFailure_;
    // Last, so that it is done with the shelf and the failure before they go.
    software_render::PhotoEncoder encoder_;
    // Waits for the photo being encoded and traces its failure, if any.
    void finishPhoto();
};

// Runs a replay script against `host`, printing the trace to `out`, with screenshots written below
// `outDir` (empty: the current folder); returns the exit status (0, or 2 on a script error or a
// failed screenshot, which also prints an error line and stops the run).
int runReplayScript(HeadlessHost& host, const std::string& scriptText, const std::string& scriptName, std::ostream& out,
                    const std::string& outDir = "");

}  // namespace headless
