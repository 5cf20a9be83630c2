#include <SDL.h>
#include <SDL_ttf.h>
#include <app/shipped_pictures.h>
#include <app/start_hook.h>
#include <engine/engine.h>
#include <engine/frame_driver.h>
#include <engine/texture_cache.h>
#include <hosts/desktop/desktop_host.h>
#include <hosts/desktop/desktop_services.h>
#include <hosts/desktop/mixer_audio.h>
#include <hosts/desktop/pointer_input.h>
#include <hosts/desktop/replay_recorder.h>
#include <hosts/desktop/settings_file.h>
#include <hosts/desktop/window_icon.h>
#include <hosts/files/file_asset_reader.h>
#include <hosts/files/picture_workers.h>
#include <hosts/sdl/renderer.h>
#include <hosts/sdl/software_screenshot.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

namespace {

constexpr int kFallbackWidth = 576;
constexpr int kFallbackHeight = 768;
// How long the loop sleeps at most in the background before it looks at the window again.
constexpr int kBackgroundWaitMs = 100;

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

double secondsOnTheClock() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Shuts SDL down on whichever return leaves runDesktopHost. It must be declared before the window
// and renderer there, so that it is destroyed after them.
struct SdlSession {
    ~SdlSession() {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};

class DesktopGame {
public:
    DesktopGame(const DesktopOptions& options, SDL_Window* window, SDL_Renderer* target, ReplayRecorder& recorder)
        : options_(options),
          window_(window),
          target_(target),
          assets_(options.assetsDir),
          services_(assets_, files::photoFolder(), options.verbose),
          audio_(assets_, services_),
          engine_({assets_, audio_, services_}, 1),
          driver_(engine_, secondsOnTheClock),
          renderer_(target, assets_, [this](const std::string& s) { services_.error(s); }),
          input_([this](engine::TouchPhase phase, int id, engine::Vec2 p) { driver_.touch(phase, id, p); }),
          recorder_(recorder) {
        SDL_RendererInfo info{};
        softwareWindow_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        driver_.onStep([this] { recorder_.frameAdvanced(); });
        driver_.onTouch([this](engine::TouchPhase phase, int id, engine::Vec2 p) { recorder_.touch(phase, id, p); });
    }

    ~DesktopGame() {
        // The workers read through the asset reader and hand pictures to the cache: they stop first.
        engine_.textures().takeDecodedFrom(nullptr);
        pictures_.reset();
    }

    int run();

private:
    bool start();
    // The grown-ups' settings: the file's, then the command line's; a recording starts with them.
    void chooseSettings();
    void decodePicturesAhead();
    void updateSurface();
    void pollEvents();
    void handle(const SDL_Event& event);
    void enterBackground();
    void enterForeground();
    void drawFrame();
    void waitForNextStep();
    bool screenshotDue();

    const DesktopOptions& options_;
    SDL_Window* window_;
    SDL_Renderer* target_;
    files::FileAssetReader assets_;
    DesktopServices services_;
    MixerAudio audio_;
    engine::Engine engine_;
    engine::FrameDriver driver_;
    sdl_render::Renderer renderer_;
    PointerInput input_;
    ReplayRecorder& recorder_;
    std::unique_ptr<files::PictureWorkers> pictures_;
    engine::CanvasMapping mapping_{};
    bool softwareWindow_ = false;
    bool quit_ = false;
    int status_ = 0;
};

void DesktopGame::updateSurface() {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    SDL_GetRendererOutputSize(target_, &pixelsW, &pixelsH);
    const engine::Size pixels{static_cast<float>(pixelsW), static_cast<float>(pixelsH)};
    engine::SceneController& scenes = engine_.scenes();
    if (scenes.view()) scenes.view()->setFrameSize(pixels);
    mapping_.canvas = driver_.canvas();
    mapping_.viewport = engine::showAllFit(pixels, mapping_.canvas);
    input_.setSurface({static_cast<float>(pointsW), static_cast<float>(pointsH)}, pixels, mapping_);
}

bool DesktopGame::start() {
    audio_.open();
    std::string iconError;
    if (!setWindowIcon(window_, assets_, iconError)) services_.error(iconError);
    decodePicturesAhead();
    pizza_kitchen_set_short_waits(options_.shortWaits ? 1 : 0);
    chooseSettings();
    std::string reason;
    const bool started = driver_.start(
        pizza_kitchen_start,
        [this](std::string&) {
            engine::SceneController& scenes = engine_.scenes();
            if (!scenes.view()) scenes.setView(std::make_unique<engine::View>("Pizza Kitchen"));
            return true;
        },
        reason);
    if (!started) {
        fail("the game did not start (" + reason + ")");
        return false;
    }
    // Touches before the first frame already land on the game's canvas.
    updateSurface();
    services_.preparePhotos(driver_.canvas());
    return true;
}

// A window draws every frame, so the pictures of the screens to come are decoded meanwhile: by worker
// threads where the process may use more than one CPU, else one picture at the end of each frame.
void DesktopGame::decodePicturesAhead() {
    const int workers = files::pictureWorkerCount();
    std::vector<std::uint8_t> manifest;
    std::string reason;
    if (workers == 0 || !assets_.read(kitchen::kAssetManifest, manifest, reason)) {
        engine_.setDecodeAhead(true);
        return;
    }
    engine::TextureCache& cache = engine_.textures();
    pictures_ =
        std::make_unique<files::PictureWorkers>(cache, kitchen::picturesInManifest(manifest), cache.density(), workers);
    cache.takeDecodedFrom(pictures_.get());
}

void DesktopGame::chooseSettings() {
    kitchen::GrownupSettings& settings = kitchen::grownupSettings();
    for (const std::string& problem : readSettingsFile(settingsFilePath(), settings)) services_.error(problem);
    // Checked when the command line was read.
    for (const auto& [name, value] : options_.settings) pizza_kitchen_set_setting(name.c_str(), value.c_str());
    recorder_.settings(kitchen::settingWords(settings));
}

void DesktopGame::enterBackground() {
    if (driver_.inBackground()) return;
    recorder_.background();
    driver_.enterBackground();
    input_.releaseAll();
}

void DesktopGame::enterForeground() {
    if (!driver_.inBackground()) return;
    recorder_.foreground();
    driver_.enterForeground();
}

void DesktopGame::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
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
        case SDL_APP_LOWMEMORY:
            engine_.purgeUnusedTextures();
            renderer_.dropUploadedPictures();
            services_.dropPhotoPictures();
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
    // A window without an accelerated renderer is drawn on its own surface, which a resize replaces:
    // our fillers draw straight into it, many times faster than SDL's triangles.
    if (softwareWindow_) renderer_.setSoftwareSurface(SDL_GetWindowSurface(window_));
    renderer_.release(engine_.textures().takeForgotten());
    renderer_.draw(driver_.buildFrame(), mapping_);
    SDL_RenderPresent(target_);
}

// Nothing steps in the background, so the loop sleeps until the window has something to say.
void DesktopGame::waitForNextStep() {
    if (driver_.inBackground()) {
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    } else {
        SDL_Delay(static_cast<Uint32>(std::max(1.0, driver_.untilNextStep() * 1000.0)));
    }
}

// The picture comes from the same software path as pizza-replay's, so both give the same bytes.
bool DesktopGame::screenshotDue() {
    if (options_.screenshotAfter < 0.0 || engine_.now() + 1e-9 < options_.screenshotAfter) return false;
    std::string error;
    if (sdl_render::saveScreenshot(driver_.buildFrame(), mapping_.canvas, assets_, options_.screenshotFile, error)) {
        std::printf("screenshot: %s\n", options_.screenshotFile.c_str());
    } else {
        services_.error(error);
        status_ = 1;
    }
    return true;
}

int DesktopGame::run() {
    if (!start()) return 1;
    while (!quit_ && !driver_.ended()) {
        pollEvents();
        if (driver_.advance() == 0) {
            waitForNextStep();
            continue;
        }
        drawFrame();
        if (screenshotDue()) break;
    }
    recorder_.finish();
    // A recording that could not be written is a failed run, though the play itself went on.
    return recorder_.failed() ? 1 : status_;
}

}  // namespace

int runDesktopHost(const DesktopOptions& options, ReplayRecorder& recorder) {
    files::keepFreedPictureMemory();
    SdlSession session;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    }
    if (TTF_Init() != 0) return fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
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
    return DesktopGame(options, window.get(), target.get(), recorder).run();
}

}  // namespace desktop
