// The full game as it is played: the time of every frame (engine, image decoding, draw list) over a whole
// game, and the software path's frames where a whole screen lies under a later full-canvas picture.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <engine/draw_list.h>
#include <engine/photo.h>
#include <hosts/sdl/photo_camera.h>
#include <hosts/sdl/renderer.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "bench/software_canvas.h"
#include "hosts/files/picture_workers.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/replay_script.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr engine::Size kCanvas{768, 1024};

std::vector<headless::ReplayCommand> fullGame() {
    std::ifstream in(PK_REPLAYS_DIR "/full-game.replay");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<headless::ReplayCommand> commands = headless::parseReplayScript(text, "full-game.replay").commands;
    commands.erase(std::remove_if(commands.begin(), commands.end(),
                                  [](const headless::ReplayCommand& c) {
                                      return c.op == headless::ReplayOp::Screenshot || c.op == headless::ReplayOp::Dump;
                                  }),
                   commands.end());
    return commands;
}

// Plays the commands of the full game as a window host does, one frame at a time, and hands `frameDone`
// the seconds each frame took: the touches that came before it, the engine's frame (timers, actions, the
// building of a new scene with its images decoded), and the draw list. Stops after `lastLine`, if given.
template <class FrameDone>
void playFullGame(headless::HeadlessHost& host, const std::vector<headless::ReplayCommand>& commands,
                  FrameDone frameDone, int lastLine = 1 << 30) {
    engine::DrawList list;
    Clock::time_point start = Clock::now();
    auto frame = [&] {
        host.advanceFrames(1);
        if (engine::Scene* scene = host.engine().scenes().runningScene()) engine::buildDrawList(*scene, kCanvas, list);
        const Clock::time_point end = Clock::now();
        frameDone(std::chrono::duration<double>(end - start).count());
        start = Clock::now();
    };
    for (const headless::ReplayCommand& c : commands) {
        if (c.line > lastLine) break;
        const auto at = [&c](int i) { return static_cast<float>(c.numbers[static_cast<std::size_t>(i)]); };
        switch (c.op) {
            case headless::ReplayOp::Wait:
                for (long i = std::lround(c.numbers[0] * 60); i > 0; --i) frame();
                break;
            case headless::ReplayOp::Down:
                host.down(at(0), at(1));
                break;
            case headless::ReplayOp::Move:
                host.move(at(0), at(1));
                break;
            case headless::ReplayOp::Up:
                host.up(at(0), at(1));
                break;
            case headless::ReplayOp::Tap:
                host.tap(at(0), at(1));
                break;
            case headless::ReplayOp::Drag: {
                const long frames = std::lround(c.numbers[4] * 60);
                host.down(at(0), at(1));
                for (long i = 1; i <= frames; ++i) {
                    frame();
                    const float t = static_cast<float>(i) / static_cast<float>(frames);
                    host.move(at(0) + (at(2) - at(0)) * t, at(1) + (at(3) - at(1)) * t);
                }
                host.up(at(2), at(3));
                break;
            }
            default:
                break;
        }
    }
}

// CPU seconds this thread has run: a frame's own work, whatever else the machine is doing.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// How pictures are decoded before a screen asks for them.
enum DecodeAhead { kNone = 0, kOnePerFrame = 1, kWorkers = 2, kWorkersInRealTime = 3 };

// A window's first seconds pass in real time, and its workers decode meanwhile: the splash and the
// menu are played no faster than that.
constexpr double kRealTimeSeconds = 12;

// Each iteration is a whole game from launch, with a cold texture cache as on a real start, at the picture
// density of the second argument. By the first: 0 decodes each picture when a screen first asks for it;
// 1 also decodes at the end of each frame one picture the game will need, as the window did on one CPU;
// 2 decodes them on picture workers (as many as this process's CPUs allow), as the replay tool does; 3 as
// well, with the first seconds in real time, as the window does.
// Counters: the worst frame in CPU time of the game's thread (worst_cpu_ms, the game time it came at, and
// game1_cpu_ms... for each game) and in wall time (worst_ms), the mean, and how many frames of a game fell in each band
// of wall milliseconds.
void FullGameFrameTimes(benchmark::State& state) {
    const std::vector<headless::ReplayCommand> commands = fullGame();
    constexpr double kBands[] = {0.25e-3, 0.5e-3, 1e-3, 2e-3, 4e-3, 8e-3, 16e-3, 32e-3};
    constexpr int kBandCount = sizeof kBands / sizeof kBands[0];
    double counts[kBandCount + 1] = {};
    double worst = 0, worstCpu = 0, worstCpuAt = 0, frames = 0, total = 0;
    std::vector<double> worstCpuOfGame;
    const bool realTime = state.range(0) == kWorkersInRealTime;
    for (auto _ : state) {
        headless::HeadlessHost host(PK_ASSETS_DIR);
        host.engine().textures().setDensity(static_cast<float>(state.range(1)));
        host.engine().setDecodeAhead(state.range(0) == kOnePerFrame);
        if (state.range(0) >= kWorkers) host.decodePicturesAhead(files::pictureWorkerCount());
        host.launch();
        const Clock::time_point launched = Clock::now();
        double cpuBefore = threadCpuSeconds();
        worstCpuOfGame.push_back(0);
        playFullGame(host, commands, [&](double seconds) {
            const double cpuNow = threadCpuSeconds();
            if (cpuNow - cpuBefore > worstCpu) {
                worstCpu = cpuNow - cpuBefore;
                worstCpuAt = host.now();
            }
            worstCpuOfGame.back() = std::max(worstCpuOfGame.back(), cpuNow - cpuBefore);
            if (realTime && host.now() < kRealTimeSeconds) {
                std::this_thread::sleep_until(launched + std::chrono::duration<double>(host.now()));
            }
            cpuBefore = threadCpuSeconds();
            worst = std::max(worst, seconds);
            total += seconds;
            frames += 1;
            int band = 0;
            while (band < kBandCount && seconds >= kBands[band]) ++band;
            counts[band] += 1;
        });
    }
    const double games = static_cast<double>(state.iterations());
    state.counters["worst_cpu_ms"] = worstCpu * 1e3;
    state.counters["worst_cpu_at_s"] = worstCpuAt;
    for (std::size_t game = 0; game < worstCpuOfGame.size(); ++game) {
        state.counters["game" + std::to_string(game + 1) + "_cpu_ms"] = worstCpuOfGame[game] * 1e3;
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["mean_us"] = total / frames * 1e6;
    state.counters["frames"] = frames / games;
    const char* names[] = {"<0.25ms", "<0.5ms", "<1ms", "<2ms", "<4ms", "<8ms", "<16ms", "<32ms", ">=32ms"};
    for (int band = 0; band <= kBandCount; ++band) state.counters[names[band]] = counts[band] / games;
}
BENCHMARK(FullGameFrameTimes)
    ->ArgsProduct({{kNone, kOnePerFrame, kWorkers, kWorkersInRealTime}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// How a frame is drawn: as the game does now, or as before covered screens were left out of the draw
// list and the software path had pictures of its own: every screen of the scene in full, the window
// cleared and the canvas filled, and every picture through SDL's renderer.
enum class Path { Now, AsBefore };

// The draw list with nothing left out under a picture that covers the canvas: a plain node at the origin
// (the scene, a screen's layer, the ad overlay) hands on its children's lists in turn, so that a
// covering picture cuts nothing of its parent's earlier children.
void appendUncovered(const engine::Node& node, engine::DrawList& out, engine::DrawList& part) {
    const engine::Affine& t = node.localTransform();
    const bool plainAtOrigin = node.drawRole() == engine::DrawRole::None && t.a == 1 && t.b == 0 && t.c == 0 &&
                               t.d == 1 && t.tx == 0 && t.ty == 0;
    if (plainAtOrigin && node.childCount() > 0) {
        for (const engine::Node* child : node.drawnChildren()) appendUncovered(*child, out, part);
        return;
    }
    engine::buildDrawList(node, kCanvas, part);
    out.insert(out.end(), part.begin(), part.end());
}

void buildUncoveredDrawList(const engine::Scene& scene, engine::DrawList& out, engine::DrawList& part) {
    out.clear();
    appendUncovered(scene, out, part);
}

// The full game up to the end of line `line` of its script and `thenWait` seconds more, then one frame
// drawn over and over on the software path: the draw list and our renderer.
void softwareFrameAt(benchmark::State& state, int line, double thenWait, Path path) {
    headless::HeadlessHost host(PK_ASSETS_DIR);
    host.launch();
    playFullGame(
        host, fullGame(), [](double) {}, line);
    host.wait(thenWait);
    SoftwareCanvas canvas;
    sdl_render::Renderer renderer(canvas.renderer, host);
    if (path == Path::Now) renderer.setSoftwareSurface(canvas.surface);
    const engine::CanvasMapping mapping = engine::identityMapping(kCanvas);
    engine::DrawList list, part;
    engine::Scene* scene = host.engine().scenes().runningScene();
    for (auto _ : state) {
        if (path == Path::Now) {
            engine::buildDrawList(*scene, kCanvas, list);
        } else {
            buildUncoveredDrawList(*scene, list, part);
            SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
            SDL_RenderClear(canvas.renderer);
            SDL_RenderFillRect(canvas.renderer, nullptr);
        }
        renderer.draw(list, mapping);
        SDL_RenderPresent(canvas.renderer);
    }
    state.counters["commands"] = static_cast<double>(list.size());
}

// The dough station rolled out under the ad loading overlay (line 44: "wait 1.6").
void SoftwareFrameUnderAdOverlay(benchmark::State& state) {
    softwareFrameAt(state, 44, 0.0, Path::Now);
}
BENCHMARK(SoftwareFrameUnderAdOverlay)->Unit(benchmark::kMillisecond);

void SoftwareFrameUnderAdOverlayAsBefore(benchmark::State& state) {
    softwareFrameAt(state, 44, 0.0, Path::AsBefore);
}
BENCHMARK(SoftwareFrameUnderAdOverlayAsBefore)->Unit(benchmark::kMillisecond);

// The finale: the served pizza and its turning stars (line 151: "wait 2.0"), still under the ad overlay
// that serving brought (/0), and eight seconds later, when it has gone (/1).
void SoftwareFrameOfFinale(benchmark::State& state) {
    softwareFrameAt(state, 151, state.range(0) == 1 ? 8.0 : 0.0, Path::Now);
}
BENCHMARK(SoftwareFrameOfFinale)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frames as before; the finale's spent stars have since left the list too, which this leaves out.
void SoftwareFrameOfFinaleAsBefore(benchmark::State& state) {
    softwareFrameAt(state, 151, state.range(0) == 1 ? 8.0 : 0.0, Path::AsBefore);
}
BENCHMARK(SoftwareFrameOfFinaleAsBefore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The host of a game that keeps a copy of the finale's photo shot, to draw it again and again.
class ShotKeepingHost : public headless::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    std::string keepPhoto(const engine::PhotoShot& shot) override {
        frame = shot.frame;
        canvas = shot.canvas;
        area = shot.area;
        return HeadlessHost::keepPhoto(shot);
    }
    engine::DrawList frame;
    engine::Size canvas;
    engine::Rect area;
};

// The finale's photo drawn as the desktop draws it, at picture density 1 and 2 (the first argument):
// each iteration one photo on a camera of its own, made at launch, as the first photo of a game is drawn
// (second argument 0), or on one camera kept from photo to photo (1), as every later photo.
void FinalePhoto(benchmark::State& state) {
    ShotKeepingHost host(PK_ASSETS_DIR);
    host.engine().textures().setDensity(static_cast<float>(state.range(0)));
    host.launch();
    playFullGame(
        host, fullGame(), [](double) {}, 150);
    host.advanceFrames(1);
    engine::Texture picture;
    std::string error;
    sdl_render::PhotoCamera kept(host);
    for (auto _ : state) {
        // Made and prepared as at launch, out of the time.
        state.PauseTiming();
        sdl_render::PhotoCamera fresh(host);
        fresh.prepare(host.canvas);
        state.ResumeTiming();
        sdl_render::PhotoCamera& camera = state.range(1) == 1 ? kept : fresh;
        if (!camera.shoot(host.frame, host.canvas, host.area, picture, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["commands"] = static_cast<double>(host.frame.size());
}
BENCHMARK(FinalePhoto)->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksWithSdl(argc, argv, 0);
}
