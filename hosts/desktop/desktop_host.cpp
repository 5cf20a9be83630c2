/*
 * Opens an SDL window and runs the game in it until something asks to quit. runDesktopHost checks
 * the assets folder, brings up SDL, the window and a renderer, then hands over to a DesktopGame.
 * Its loop handles events, pays measured time to the engine in fixed intervals and draws once
 * after a pass that advanced. Pointer events go through input_, which calls back into touch with
 * canvas points for the recorder and the engine. Input and drawing share mapping_, so
 * updateSurface must refresh it whenever the window changes.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <app/start_hook.h>
#include <engine/application.h>
#include <engine/draw_list.h>
#include <engine/engine.h>
#include <engine/scene.h>
#include <hosts/desktop/desktop_host.h>
#include <hosts/desktop/desktop_services.h>
#include <hosts/desktop/file_asset_reader.h>
#include <hosts/desktop/mixer_audio.h>
#include <hosts/desktop/pointer_input.h>
#include <hosts/desktop/replay_recorder.h>
#include <hosts/sdl/renderer.h>
#include <hosts/sdl/software_screenshot.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace desktop {

namespace {

constexpr int kFallbackWidth = 576;
constexpr int kFallbackHeight = 768;
// After a stall (a dragged window, a debugger) the game skips ahead rather than racing to catch up.
constexpr double kLongestCatchUp = 0.25;

int fail(const std::string& sentence) {
    std::fprintf(stderr, "pizza-kitchen: %s\n", sentence.c_str());
    return 1;
}

// A portrait window as tall as most of the screen allows, with the canvas's 3:4 shape.
void windowSize(const DesktopOptions& options, int& width, int& height) {
    width = options.windowWidth;
    height = options.windowHeight;
    // A width of 0 means none was asked for; the command line sets both sides or neither.
    if (width > 0) return;
    width = kFallbackWidth;
    height = kFallbackHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // With 1080 usable rows this gives 1080 * 9 / 10 = 972 high and 972 * 3 / 4 = 729 wide.
        height = std::clamp(usable.h * 9 / 10, 320, 1024);
        width = height * 3 / 4;
    }
}

bool hasAssets(const std::string& folder) {
    std::error_code ignored;
    // With an error code the iterator becomes the end iterator on failure, so a folder that cannot
    // be listed counts as empty instead of throwing.
    return std::filesystem::is_directory(folder, ignored) &&
           std::filesystem::directory_iterator(folder, ignored) != std::filesystem::directory_iterator();
}

// Shuts SDL down on whichever return leaves runDesktopHost. It must be declared before the window
// and renderer there, so that it is destroyed after them.
struct SdlSession {
    ~SdlSession() {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};

// Ties the engine to the window. Member order matters: assets_ and services_ come before audio_,
// engine_ and renderer_, which are built from them and are destroyed first. The callbacks capture
// this, so the object must stay where it was built, and the options, window and renderer must
// outlive it.
class DesktopGame {
public:
    DesktopGame(const DesktopOptions& options, SDL_Window* window, SDL_Renderer* target)
        : options_(options),
          window_(window),
          target_(target),
          assets_(options.assetsDir),
          audio_(assets_, services_),
          engine_({assets_, audio_, services_}, 1),
          renderer_(target, assets_, [this](const std::string& s) { services_.error(s); }),
          input_([this](engine::TouchPhase phase, int id, engine::Vec2 p) { touch(phase, id, p); },
                 [this](const std::string& s) { services_.error(s); }) {}

    int run();

private:
    bool start();
    void updateSurface();
    void handle(const SDL_Event& event);
    void enterBackground();
    void enterForeground();
    void touch(engine::TouchPhase phase, int id, engine::Vec2 canvasPoint);
    void drawFrame();
    bool screenshotDue();

    const DesktopOptions& options_;
    SDL_Window* window_;
    SDL_Renderer* target_;
    FileAssetReader assets_;
    DesktopServices services_;
    MixerAudio audio_;
    engine::Engine engine_;
    sdl_render::Renderer renderer_;
    PointerInput input_;
    ReplayRecorder recorder_;
    sdl_render::CanvasMapping mapping_{};
    engine::DrawList drawList_;
    bool background_ = false;
    bool quit_ = false;
    int status_ = 0;
};

// Window size is in points and renderer output in pixels; on a high-DPI display 576 points may be
// 1152 pixels. Input therefore gets both sizes along with the mapping.
void DesktopGame::updateSurface() {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    SDL_GetRendererOutputSize(target_, &pixelsW, &pixelsH);
    const engine::Size pixels{static_cast<float>(pixelsW), static_cast<float>(pixelsH)};
    engine::SceneController& scenes = engine_.scenes();
    if (scenes.view()) scenes.view()->setFrameSize(pixels);
    mapping_.canvas = scenes.winSize();
    mapping_.viewport = engine::showAllFit(pixels, mapping_.canvas);
    input_.setSurface({static_cast<float>(pointsW), static_cast<float>(pointsH)}, pixels, mapping_);
}

// The platform layer's part: the start hook, then the context attributes, the view, launch finished.
bool DesktopGame::start() {
    // The result is ignored on purpose: without a sound device the audio calls return early and
    // the game still runs.
    audio_.open();
    if (!options_.recordFile.empty()) {
        std::string error;
        if (!recorder_.open(options_.recordFile, error)) services_.error(error);
    }
    // The hook has to run before the instance is looked up; if there is still none, start fails
    // and run reports it.
    pizza_kitchen_start(nullptr, nullptr);
    engine::Application* app = engine::Application::instance();
    if (!app) return false;
    app->initContextAttributes();
    engine::SceneController& scenes = engine_.scenes();
    if (!scenes.view()) scenes.setView(std::make_unique<engine::View>("Pizza Kitchen"));
    updateSurface();
    return app->launchFinished();
}

// Records canvas points, not window points, so a recording does not depend on the window's size.
// Background touches reach neither recorder nor engine, which keeps the two in step.
void DesktopGame::touch(engine::TouchPhase phase, int id, engine::Vec2 canvasPoint) {
    if (background_) return;
    recorder_.touch(phase, id, canvasPoint);
    engine_.touch(phase, id, canvasPoint);
}

// Losing focus and being minimized can both arrive for one action; the flag lets only the first
// through, so the recorder and the application hear of it once.
void DesktopGame::enterBackground() {
    if (background_) return;
    background_ = true;
    recorder_.background();
    audio_.pause();
    if (engine::Application* app = engine::Application::instance()) app->enteredBackground();
}

void DesktopGame::enterForeground() {
    if (!background_) return;
    background_ = false;
    recorder_.foreground();
    if (engine::Application* app = engine::Application::instance()) app->willEnterForeground();
    audio_.resume();
}

void DesktopGame::handle(const SDL_Event& e) {
    if (input_.handle(e)) return;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Touches that follow a resize must already use the new placement of the canvas.
                    updateSurface();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void DesktopGame::drawFrame() {
    // The canvas size comes from the game's design resolution, the pixels from the window: either may change.
    updateSurface();
    drawList_.clear();
    if (engine::Scene* scene = engine_.scenes().runningScene()) {
        engine::buildDrawList(*scene, mapping_.canvas, drawList_);
    }
    renderer_.draw(drawList_, mapping_);
    SDL_RenderPresent(target_);
}

// The picture comes from the same software path as pizza-replay's, so both give the same bytes.
bool DesktopGame::screenshotDue() {
    // A negative setting means no screenshot. The 1e-9 margin keeps a rounding shortfall in game
    // time from delaying the picture by a frame.
    if (options_.screenshotAfter < 0.0 || engine_.now() + 1e-9 < options_.screenshotAfter) return false;
    std::string error;
    if (sdl_render::saveScreenshot(drawList_, mapping_.canvas, assets_, options_.screenshotFile, error)) {
        std::printf("screenshot: %s\n", options_.screenshotFile.c_str());
    } else {
        services_.error(error);
        // The caller still leaves the loop after a failed save; this makes the process exit with
        // 1.
        status_ = 1;
    }
    return true;
}

int DesktopGame::run() {
    if (!start()) return fail("the game did not start (no application after the start hook)");
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0.0;
    while (!quit_ && !services_.ended() && !engine_.scenes().endRequested()) {
        SDL_Event event;
        if (background_) {
            // Nothing advances in the background: wait for the window to come back.
            if (SDL_WaitEventTimeout(&event, 100)) handle(event);
            // Restarting the clock here keeps time spent in the background from being owed to the
            // game on return.
            last = SDL_GetPerformanceCounter();
            owed = 0.0;
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event);
        const Uint64 now = SDL_GetPerformanceCounter();
        // At 1/60 s per frame, 0.040 s owed runs two frames and carries about 0.007 s over to the
        // next pass. A 3 s stall is cut to 0.25 s, about 15 frames.
        owed = std::min(owed + static_cast<double>(now - last) / ticksPerSecond, kLongestCatchUp);
        last = now;
        const double interval = engine_.scenes().frameInterval() > 0 ? engine_.scenes().frameInterval() : 1.0 / 60;
        bool advanced = false;
        while (owed >= interval) {
            engine_.frame(interval);
            recorder_.frameAdvanced();
            owed -= interval;
            advanced = true;
        }
        if (advanced) {
            drawFrame();
            if (screenshotDue()) break;
        } else {
            // Sleeps until about 1 ms before the next frame is due, and at least 1 ms so the loop
            // never spins: with 16.7 ms frames and 6.7 ms owed, 9 ms.
            SDL_Delay(static_cast<Uint32>(std::max(1.0, (interval - owed) * 1000.0 - 1.0)));
        }
    }
    recorder_.finish();
    return status_;
}

}  // namespace

int runDesktopHost(const DesktopOptions& options) {
    if (!hasAssets(options.assetsDir)) {
        return fail("no assets found in \"" + options.assetsDir + "\" (give the folder with --assets DIR)");
    }
    SdlSession session;
    // Audio is left out because MixerAudio starts it separately, so a missing sound device does
    // not stop the window from opening.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    }
    if (TTF_Init() != 0) return fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // SDL reads this hint when a texture is created, so it must be set before the renderer makes
    // one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    int width = 0, height = 0;
    windowSize(options, width, height);
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
        SDL_CreateWindow("Pizza Kitchen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow);
    if (!window) return fail(std::string("cannot open a window (") + SDL_GetError() + ")");
    SDL_Renderer* created = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!created) created = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
    if (!created) return fail(std::string("cannot draw in the window (") + SDL_GetError() + ")");
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target(created, SDL_DestroyRenderer);
    // The temporary game is destroyed before target, window and session, so its audio and drawing
    // resources go while SDL is still up.
    return DesktopGame(options, window.get(), target.get()).run();
}

}  // namespace desktop
